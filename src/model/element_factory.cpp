/*
 * Keeps one table of makers indexed by element code. RegisterElementKind fills it, and MakeElement
 * looks up and calls the maker. Codes that are out of range, excluded or unregistered give
 * nullptr.
 */
#include "model/element_factory.h"

#include <array>

#include "model/element.h"

namespace {
// The table is a function-local static, so it exists before any start-up registration runs, and
// its entries start as null.
std::array<TMVElementMaker, 17>& Makers() {
  static std::array<TMVElementMaker, 17> makers{};
  return makers;
}

bool Creatable(uint8_t code) {
  // Point (0) and layout rows and columns (14) never stand alone in a label.
  return code < Makers().size() && code != static_cast<uint8_t>(TMVEle::dePoint) &&
         code != static_cast<uint8_t>(TMVEle::deColRowLay);
}
}  // namespace

void RegisterElementKind(TMVEle kind, TMVElementMaker maker) {
  const auto code = static_cast<uint8_t>(kind);
  // Registrations for excluded or out-of-range codes are silently dropped. A second registration
  // for the same code replaces the first.
  if (Creatable(code)) Makers()[code] = maker;
}

bool ElementKindKnown(uint8_t code) { return Creatable(code) && Makers()[code] != nullptr; }

std::unique_ptr<TMVElement> MakeElement(TMVEle kind, TMVCustomLab* owner) {
  const auto code = static_cast<uint8_t>(kind);
  if (!ElementKindKnown(code)) return nullptr;
  return Makers()[code](owner);
}
