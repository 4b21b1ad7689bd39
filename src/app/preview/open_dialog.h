#pragma once

// The open dialog for label files: the file dialog with a panel beside the
// file list that shows the selected label's name, size, version and
// thumbnail. The preview is read into a document of its own; the label
// being edited is never touched.

#include <QFileDialog>
#include <QFrame>

#include "app/preview/label_preview.h"

class QLabel;

// The panel beside the file list ("PreviewPanel").
class TMVPreviewPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TMVPreviewPanel(QWidget* parent = nullptr);

  // Shows fileName, or the texts of an invalid file when it does not load.
  void ShowFile(const QString& fileName);
  QString NameText() const;
  QString SizeText() const;
  QString VersionText() const;
  // The shown thumbnail's place in the panel; empty when there is none.
  QRect ImageGeometry() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceImage();

  QLabel* FName = nullptr;
  QLabel* FSize = nullptr;
  QLabel* FVersion = nullptr;
  QLabel* FImage = nullptr;
  TMVLabelPreview FPreview;
};

class TMVOpenDialog : public QFileDialog {
  Q_OBJECT

 public:
  TMVOpenDialog(QWidget* parent, const QString& folder);
  TMVPreviewPanel& Preview() const { return *FPreview; }

  // Runs the dialog; the chosen file, empty when cancelled.
  static QString GetLabelFile(QWidget* parent, const QString& folder);

 private:
  TMVPreviewPanel* FPreview = nullptr;
};
