#pragma once

// An ordered list of owned items with a back reference to its owner, as the
// data binding keeps its fields, data sets, tables and aliases. Assigning
// copies the items and keeps the owner, so an owner copies itself by
// assigning its collections.

#include <memory>
#include <vector>

template <class TItem, class TOwner>
class TMVCollection {
 public:
  explicit TMVCollection(TOwner* owner = nullptr) : FOwner(owner) {}
  TMVCollection(const TMVCollection&) = delete;
  TMVCollection& operator=(const TMVCollection& other) {
    if (this == &other) return *this;
    FItems.clear();
    for (const auto& item : other.FItems) Adopt(std::make_unique<TItem>(*item));
    return *this;
  }

  TOwner* Owner() const { return FOwner; }
  int Count() const { return static_cast<int>(FItems.size()); }
  bool IsEmpty() const { return FItems.empty(); }
  TItem& Items(int index) const { return *FItems.at(static_cast<size_t>(index)); }
  TItem& Add() { return Adopt(std::make_unique<TItem>()); }
  void Delete(int index) { FItems.erase(FItems.begin() + index); }
  void Clear() { FItems.clear(); }

  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 private:
  TItem& Adopt(std::unique_ptr<TItem> item) {
    if constexpr (requires { item->SetCollection(this); }) item->SetCollection(this);
    FItems.push_back(std::move(item));
    return *FItems.back();
  }

  TOwner* FOwner;
  std::vector<std::unique_ptr<TItem>> FItems;
};
