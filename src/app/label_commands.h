#pragma once

// The label settings commands: the label properties dialog on the page
// each one asks for, and the list of ready-made sheets.

#include <QObject>
#include <memory>

#include "app/command_context.h"

class TMVPrinter;

class TLabelCommands : public QObject {
  Q_OBJECT

 public:
  explicit TLabelCommands(const TMVCommandContext& context);
  ~TLabelCommands() override;

  void ShowProp(int page);
  void ShowLabelsList();

 private:
  void LabelChanged();
  // The printer whose margins the sheet miniature shows, made when needed.
  const TMVPrinter* Printer();

  const TMVCommandContext FContext;
  std::unique_ptr<TMVPrinter> FPrinter;
};
