/*
 * Builds the ID row from the element's ID getter and setter.
 */
#include "elements/common_properties.h"

#include "model/element.h"

TMVPropInfo IDProperty() {
  return TMVProps<TMVElement>::String(QStringLiteral("ID"), &TMVElement::ID, &TMVElement::SetID);
}
