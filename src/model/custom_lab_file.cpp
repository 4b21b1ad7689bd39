// Saving and loading whole labels.

#include <optional>

#include "model/custom_lab.h"
#include "model/editor_link.h"
#include "model/element.h"
#include "model/label_file.h"
#include "model/mv_error.h"
#include "platform/atomic_file.h"
#include "platform/input_file.h"

namespace {
// Far beyond any real label; a bigger file is refused before it is read.
constexpr qint64 kMaxLabelFileBytes = 256LL * 1024 * 1024;
}  // namespace

QByteArray TMVCustomLab::SaveToStream() {
  QByteArray data = TMVLabelFileWriter::Write(*this);
  FModified = false;
  return data;
}

void TMVCustomLab::SaveLabel(const QString& fileName) {
  // The old file is replaced only once the new one is complete on disk.
  const QString why = WriteFileAtomically(fileName, TMVLabelFileWriter::Write(*this));
  if (!why.isEmpty())
    throw EMvError(QStringLiteral("ERROR WRITING FILE : ") + fileName + QStringLiteral(" (") + why + QLatin1Char(')'));
  FModified = false;
}

void TMVCustomLab::LoadLabel(const QString& fileName, bool preview) {
  const std::optional<QByteArray> data = ReadInputFile(fileName, kMaxLabelFileBytes);
  if (!data) throw EMvError(MvErrors::ReadingFile);
  LoadLabStream(*data, preview);
}

void TMVCustomLab::LoadLabStream(const QByteArray& data, bool preview) {
  // Read into a scratch document first: a file that cannot be read leaves
  // the label the user is working on untouched.
  {
    TMVCustomLab scratch;
    scratch.ImagesDir = ImagesDir;
    scratch.OnlyBitmap = OnlyBitmap;
    scratch.SetUnReState(-1, 0);
    try {
      TMVLabelFileReader::Read(scratch, data, preview);
    } catch (const std::exception&) {
      throw EMvError(MvErrors::ReadingFile);
    }
  }

  FCurDrawType = preview ? TMVDrawType::tdOpenDialog : TMVDrawType::tdLab;
  Reset();
  SetUnReState(-1, 0);
  try {
    TMVLabelFileReader::Read(*this, data, preview);
  } catch (const std::exception&) {
    Reset();
    SetUnReState(1, 0);
    throw EMvError(MvErrors::ReadingFile);
  }
  AfterLoad(preview);
}

void TMVCustomLab::AfterLoad(bool preview) {
  FVaDa = TMVLabelFileReader::ValidateAfterLoad(*this, preview, FLoadDataError);
  FPrintInfo.SetFirstRow(1);
  FPrintInfo.SetFirstCol(1);
  if (FEditor) {
    FEditor->LabelSizeChanged();
    FEditor->ShowGuideMarkers(FBackSurf.ShowAlign());
    FEditor->MoveGuideMarkers(FBackSurf.AlignLeftRaw(), FBackSurf.AlignTopRaw());
    FEditor->UpdateEditor(false);
    // Placement attaches elements to the layouts they lie in again.
    for (int i = ElementCount() - 1; i >= 0; --i) {
      TMVElement* e = ElementAt(i);
      if (e->ElementType() == TMVEle::deLayout || e->ElementType() == TMVEle::deLine) continue;
      const TMVEleAlign align = e->EleAlign();
      e->SetEleAlignRaw(TMVEleAlign::eaNone);
      e->SetEleAlign(align);
    }
    FEditor->ClearRulerSelection();
  }
  SetUnReState(1, 0);
  FModified = false;
}
