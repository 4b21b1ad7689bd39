// The paragraph alignment strip over the inspector row.

#include <QToolButton>

#include "editor/inspector_pictures.h"
#include "elements/paragraph.h"
#include "elements/ui/just_text.h"
#include "elements_ui/dialog_fixture.h"

namespace {
using AlignmentStripTest = DialogTest;

// Both paragraphs are selected, the first left-aligned and the second right-aligned, so the strip
// must show the primary paragraph's value and still change both.
TEST_F(AlignmentStripTest, TheStripLiesOverTheRowAndAClickSetsEverySelectedParagraph) {
  auto* first = Add<TMVParagraph>(TMVEle::deParagraph);
  auto* second = Add<TMVParagraph>(TMVEle::deParagraph);
  second->SetAlignment(TTextFormat::tfRight);
  Editor.SetSelect(first);
  Editor.AddToSelection(second);
  Inspector.Inspect();
  // Clearing the undo history here means the single undo step expected below can only come from
  // the click.
  Lab.ClearUndoRedo();
  Expect<TFJustText>([&](TFJustText& strip) {
    const QRect cell = Inspector.ActiveValueCell();
    // The strip covers the value cell and reaches 2 pixels to its left.
    EXPECT_EQ(strip.geometry(), QRect(cell.left() - 2, cell.top(), cell.width() + 2, cell.height()));
    // The primary paragraph's value is the one shown as current.
    EXPECT_TRUE(strip.Button(TTextFormat::tfLeft)->isChecked());
    EXPECT_FALSE(strip.Button(TTextFormat::tfJustify)->isChecked());
    // Each choice shows the picture its row will show once chosen.
    for (const TTextFormat f :
         {TTextFormat::tfLeft, TTextFormat::tfRight, TTextFormat::tfCenter, TTextFormat::tfJustify}) {
      const QImage shown = strip.Button(f)->icon().pixmap(kPictureSize).toImage();
      // Converting to the premultiplied format lets the comparison test pixels, not just pixel
      // formats.
      EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), ParaAlignPicture(f)) << static_cast<int>(f);
    }
    QTest::mouseClick(strip.Button(TTextFormat::tfJustify), Qt::LeftButton);
  });
  // This opener returns the dialog's own result instead of Script's, so what counts is how the
  // click closed the strip.
  Dialogs.Exec = [this](QDialog& dialog) {
    ++Runs;
    dialog.show();
    Script(dialog);
    return dialog.result();
  };
  DoubleClickRow("Alignment");
  ASSERT_EQ(Runs, 1);
  EXPECT_EQ(first->Alignment(), TTextFormat::tfJustify);
  EXPECT_EQ(second->Alignment(), TTextFormat::tfJustify);
  EXPECT_EQ(Inspector.Row(RowOf("Alignment")).Valor.toLongLong(), static_cast<qint64>(TTextFormat::tfJustify));
  // The change to both paragraphs is one undo step, and undoing it restores each paragraph's own
  // alignment.
  EXPECT_EQ(Lab.UndoCount(), 1);
  Lab.Undo();
  EXPECT_EQ(first->Alignment(), TTextFormat::tfLeft);
  EXPECT_EQ(second->Alignment(), TTextFormat::tfRight);
}
}  // namespace
