#pragma once

// The print preview window: the pages of a prepared job with page
// navigation (one or two pages at a time, or straight to a page typed into
// the page display), the four fitting states and zoom, printing and saving
// of the page shown.

#include <QDialog>
#include <functional>
#include <memory>

#include "print/ui/preview_fit.h"
#include "surface/geometry.h"

class QAction;
class QLineEdit;
class QScrollArea;
class TMVFrontEnd;
class TMVLanguages;
class TMVPaperBox;
class TMVPicture;
class TMVPreviewPages;

class TMvPrw : public QDialog {
  Q_OBJECT

 public:
  // pages: rendered (TMVPreviewPages::Render) and kept until the window
  // goes. frontEnd asks the save questions and shows their errors.
  TMvPrw(TMVPreviewPages& pages, const TMVLanguages& languages, TMVFrontEnd& frontEnd, QWidget* parent = nullptr);
  ~TMvPrw() override;

  // What the print button does; without one it stays disabled.
  void SetPrintHandler(std::function<void()> print);
  // Where Save opens its dialog.
  QString SaveFolder;
  // What the check button does; without one it stays disabled.
  void SetCheckHandler(std::function<void()> check);

  int PageIdx() const { return FPageIdx; }
  TMVVisualState State() const { return FState; }
  int Zoom() const { return FZoom; }
  QAction* Command(const char* name) const;
  TMVPaperBox* PaperBox() const { return FPaperBox; }
  QLineEdit* PageDisplay() const { return FPageDisplay; }

  // Shows page pageNo (brought into 1 ... total).
  void GoToPage(int pageNo);
  // Shows page pageNo with the label at label (1/100 mm on the paper) outlined.
  void ShowLabel(int pageNo, const TRect& label);
  void SetState(TMVVisualState state);
  // Saves the page shown to fileName in the format its extension names
  // (PNG when it has none), asking the JPEG quality; false, with the error
  // shown, when it is not saved.
  bool SavePage(QString fileName);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* AddCommand(const char* name, const QString& caption, const QString& hint, void (TMvPrw::*slot)());
  void First();
  void Prior();
  void Next();
  void Last();
  void ZoomIn();
  void ZoomOut();
  void Print();
  void Check();
  void Save();
  void PageTyped();
  void ShowCurrent();
  void FitPaper();
  void UpdateButtons();
  bool TwoPages() const { return FState == TMVVisualState::vsTwoPage; }
  int Total() const;

  TMVPreviewPages& FPages;
  const TMVLanguages& FLanguages;
  TMVFrontEnd& FFrontEnd;
  std::function<void()> FPrint;
  std::function<void()> FCheck;
  QScrollArea* FScroll = nullptr;
  QWidget* FSheet = nullptr;  // the scroll box's content, holding the paper box
  TMVPaperBox* FPaperBox = nullptr;
  QLineEdit* FPageDisplay = nullptr;
  std::shared_ptr<const TMVPicture> FShown;
  TMVVisualState FState = TMVVisualState::vsNone;
  int FPageIdx = 0;
  int FZoom = 100;
  QSize FFitted;  // FPageW, FPageH
};
