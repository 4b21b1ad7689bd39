#pragma once

// The dimension diagram of the sheet definitions: four sample labels on a
// sheet with a lettered marker for each length, the marker of the value
// being edited in red.

#include <QWidget>
#include <optional>

#include "platform/label_definition.h"

class TMVDimensionDiagram : public QWidget {
  Q_OBJECT

 public:
  explicit TMVDimensionDiagram(QWidget* parent = nullptr);

  // The field whose marker stands out; nothing for none.
  void SetActive(std::optional<TMVLabelDefField> field);
  std::optional<TMVLabelDefField> Active() const { return FActive; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<TMVLabelDefField> FActive;
};
