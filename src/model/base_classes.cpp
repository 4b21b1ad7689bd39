/*
 * Builds the published property lists of the three intermediate element levels, each extending the
 * list of the level above it. Every entry pairs a name with a TMVElement getter and setter, so all
 * levels read and write the same element state and differ only in which properties they publish.
 */
#include "model/base_classes.h"

#include "model/enum_names.h"

const TMVPropList& TMVBase1D::ClassProperties() {
  using P = TMVProps<TMVElement>;
  // Built once on the first call and shared afterwards; calling the parent's ClassProperties here
  // makes the parent list exist first.
  static const TMVPropList list(TMVElement::ClassProperties(),
                                {
                                    P::Float(QStringLiteral("X1"), &TMVElement::X1, &TMVElement::SetX1),
                                    P::Float(QStringLiteral("Y1"), &TMVElement::Y1, &TMVElement::SetY1),
                                    P::Color(QStringLiteral("Color"), &TMVElement::Color, &TMVElement::SetColor),
                                    P::Bool(QStringLiteral("Print"), &TMVElement::Print, &TMVElement::SetPrint),
                                });
  return list;
}

const TMVPropList& TMVBaseEx1D::ClassProperties() {
  using P = TMVProps<TMVElement>;
  static const TMVPropList list(
      TMVBase1D::ClassProperties(),
      {
          P::Color(QStringLiteral("BackColor"), &TMVElement::BackColor, &TMVElement::SetBackColor),
          P::Bool(QStringLiteral("Transparent"), &TMVElement::Transparent, &TMVElement::SetTransparent),
          P::Float(QStringLiteral("Margin"), &TMVElement::Margin, &TMVElement::SetMargin),
          P::Enum(QStringLiteral("EleAlign"), QStringLiteral("TMVEleAlign"), kEleAlignNames, &TMVElement::EleAlign,
                  &TMVElement::SetEleAlign),
      });
  return list;
}

const TMVPropList& TMVBaseEx2D::ClassProperties() {
  using P = TMVProps<TMVElement>;
  static const TMVPropList list(TMVBaseEx1D::ClassProperties(),
                                {
                                    P::Float(QStringLiteral("X2"), &TMVElement::X2, &TMVElement::SetX2),
                                    P::Float(QStringLiteral("Y2"), &TMVElement::Y2, &TMVElement::SetY2),
                                });
  return list;
}
