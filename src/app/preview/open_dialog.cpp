/*
 * Builds the label open dialog: a non-native QFileDialog with a TMVPreviewPanel added as an extra
 * column of its grid layout. Each currentChanged signal hands the highlighted path to the panel,
 * which loads it through LoadLabelPreview and shows its texts and a thumbnail scaled to the
 * panel's width. GetLabelFile runs the dialog modally and returns the first selected file.
 */
#include "app/preview/open_dialog.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int kPanelWidth = 240;
constexpr int kImageInset = 4;
// The thumbnail sits a third of the free height below the texts.
constexpr int kTextsHeight = 39;
}  // namespace

TMVPreviewPanel::TMVPreviewPanel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("PreviewPanel"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(2);
  setMinimumWidth(kPanelWidth);
  QFont font(QStringLiteral("Verdana"));
  font.setPointSize(8);
  auto* texts = new QVBoxLayout(this);
  texts->setContentsMargins(kImageInset, kImageInset, kImageInset, kImageInset);
  FName = new QLabel(this);
  FSize = new QLabel(this);
  FVersion = new QLabel(this);
  for (QLabel* label : {FName, FSize, FVersion}) {
    label->setFont(font);
    texts->addWidget(label);
  }
  FSize->setAlignment(Qt::AlignHCenter);
  FVersion->setAlignment(Qt::AlignHCenter);
  texts->addStretch(1);
  FImage = new QLabel(this);
  FImage->setScaledContents(true);
  // Starts in the invalid state, so the texts read "invalid file" until a file is highlighted.
  ShowFile(QString());
}

void TMVPreviewPanel::ShowFile(const QString& fileName) {
  // Folders and missing paths are not loaded and show as invalid, as do files that are no labels.
  FPreview = QFileInfo(fileName).isFile() ? LoadLabelPreview(fileName) : TMVLabelPreview{};
  if (FPreview.Valid) {
    FName->setText(FPreview.LabelName);
    FSize->setText(FPreview.SizeText);
    FVersion->setText(FPreview.VersionText);
  } else {
    FName->setText(QStringLiteral("invalid file"));
    FSize->setText(QStringLiteral("0 x 0"));
    FVersion->setText(QStringLiteral("0"));
  }
  PlaceImage();
}

QString TMVPreviewPanel::NameText() const { return FName->text(); }
QString TMVPreviewPanel::SizeText() const { return FSize->text(); }
QString TMVPreviewPanel::VersionText() const { return FVersion->text(); }
QRect TMVPreviewPanel::ImageGeometry() const { return FImage->isVisible() ? FImage->geometry() : QRect(); }

void TMVPreviewPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  PlaceImage();
}

void TMVPreviewPanel::PlaceImage() {
  const TMVPicture& picture = FPreview.Picture;
  // No thumbnail for an invalid file or a picture without width, which the height below divides
  // by.
  if (!FPreview.Valid || picture.Width() <= 0) {
    FImage->hide();
    return;
  }
  const int width = std::max(1, this->width() - 2 * kImageInset);
  // The height keeps the picture's proportions at the panel's inner width, multiplied in 64 bits:
  // a 260x130 picture in a 248-pixel panel gets 240x120.
  const int height = std::max(1, static_cast<int>(static_cast<qint64>(picture.Height()) * width / picture.Width()));
  // Placed kTextsHeight plus a third of the spare height down: in a 400-high panel, (400 - 120) /
  // 3 + 39 = 132.
  FImage->setGeometry(kImageInset, (this->height() - height) / 3 + kTextsHeight, width, height);
  // Rendered again on each resize, at the exact size shown.
  FImage->setPixmap(QPixmap::fromImage(RenderThumbnail(picture, {width, height})));
  FImage->show();
}

TMVOpenDialog::TMVOpenDialog(QWidget* parent, const QString& folder)
    : QFileDialog(parent, QString(), folder, QStringLiteral("Label file (*.ETI *.eti)")) {
  // The platform's own dialog has no room for the panel.
  setOption(QFileDialog::DontUseNativeDialog);
  setFileMode(QFileDialog::ExistingFile);
  setAcceptMode(QFileDialog::AcceptOpen);
  setDefaultSuffix(QStringLiteral("ETI"));
  FPreview = new TMVPreviewPanel(this);
  if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
    // The panel takes a new column right of the existing ones, spanning every row.
    grid->addWidget(FPreview, 0, grid->columnCount(), grid->rowCount(), 1);
    // The dialog has its size for the list alone by now: the panel widens
    // it rather than taking the list's room.
    const int gap = grid->horizontalSpacing() >= 0 ? grid->horizontalSpacing()
                                                   : style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    resize(width() + kPanelWidth + gap, height());
  }
  // currentChanged also carries folder paths, which ShowFile shows as invalid.
  connect(this, &QFileDialog::currentChanged, FPreview, &TMVPreviewPanel::ShowFile);
}

QString TMVOpenDialog::GetLabelFile(QWidget* parent, const QString& folder) {
  TMVOpenDialog dialog(parent, folder);
  // Cancel and an empty selection both give an empty string.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}
