#pragma once

// The intermediate element classes: what each level publishes.

#include "model/element.h"

// Elements in the document's list; publishes X1, Y1, Color, Print.
class TMVBase1D : public TMVElement {
 public:
  using TMVElement::TMVElement;
  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();
};

// Adds BackColor, Transparent, Margin, EleAlign.
class TMVBaseEx1D : public TMVBase1D {
 public:
  using TMVBase1D::TMVBase1D;
  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();
};

// Two-point elements: adds X2, Y2.
class TMVBaseEx2D : public TMVBaseEx1D {
 public:
  using TMVBaseEx1D::TMVBaseEx1D;
  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();
  TMVPoints GetPoints() const override { return {FP1, FP2}; }
};
