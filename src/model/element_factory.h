#pragma once

// Element kinds are created from their code through one table, which the
// layers that define the kinds fill at start-up. The loader and undo use
// only this.

#include <memory>

#include "model/model_types.h"

class TMVCustomLab;
class TMVElement;

using TMVElementMaker = std::unique_ptr<TMVElement> (*)(TMVCustomLab* owner);

void RegisterElementKind(TMVEle kind, TMVElementMaker maker);
// A new element of that kind (not yet in any list), or nullptr when no
// class is registered for the code.
std::unique_ptr<TMVElement> MakeElement(TMVEle kind, TMVCustomLab* owner);
bool ElementKindKnown(uint8_t code);

template <class T>
std::unique_ptr<TMVElement> MakeElementOf(TMVCustomLab* owner) {
  return std::make_unique<T>(owner);
}
