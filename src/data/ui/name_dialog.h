#pragma once

// The name dialog: one name box under a caption, OK and Cancel.

#include <QDialog>
#include <optional>

class QLineEdit;
class TMVLanguages;

class TFEdName : public QDialog {
  Q_OBJECT

 public:
  TFEdName(const TMVLanguages& languages, const QString& caption, const QString& name, QWidget* parent = nullptr);
  QString Name() const;
  // Shows the dialog; nothing when it is cancelled.
  static std::optional<QString> Ask(const TMVLanguages& languages, const QString& caption, const QString& name,
                                    QWidget* parent);

 private:
  QLineEdit* FName;
};
