// Every dialog shows all of its controls whole, at the screen's scale: run
// with QT_SCALE_FACTOR=2 to check the 200 % layout. The pictures are kept
// for a person to look at.

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QTabWidget>

#include "elements/paragraph.h"
#include "elements/polytext/poly_text.h"
#include "elements/symbol/symbol.h"
#include "elements/table/table.h"
#include "elements/ui/ed_text.h"
#include "elements/ui/just_text.h"
#include "elements/ui/prop_para.h"
#include "elements/ui/prop_poly.h"
#include "elements/ui/prop_sym.h"
#include "elements/ui/prop_table.h"
#include "elements_ui/dialog_fixture.h"
#include "support/test_support.h"

namespace {
using DialogLayoutTest = DialogTest;

// The visible controls that stick out of their parent or are squeezed below
// the size they need.
QStringList Clipped(QWidget& dialog) {
  QStringList clipped;
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    if (!w->isVisible() || w->isWindow() || !w->parentWidget()) continue;
    // A number or a short text must be readable whole in its field.
    if (auto* line = qobject_cast<QLineEdit*>(w);
        line && line->fontMetrics().horizontalAdvance(line->text()) > line->width() - 4)
      clipped << QStringLiteral("the text '%1' of %2").arg(line->text(), line->parentWidget()->objectName());
    // A scroll area's content scrolls, and the parts of a spin box are its
    // own business: only the area and the box themselves must fit.
    if (w->parentWidget()->objectName() == QLatin1String("qt_scrollarea_viewport") ||
        qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
      continue;
    const QRect inParent = w->geometry();
    const QSize need = w->minimumSizeHint();
    const bool outside = !w->parentWidget()->rect().contains(inParent);
    const bool squeezed = need.isValid() && (w->width() < need.width() || w->height() < need.height());
    if (outside || squeezed)
      clipped << QStringLiteral("%1 '%2' %3x%4 needs %5x%6")
                     .arg(QLatin1String(w->metaObject()->className()), w->objectName())
                     .arg(w->width())
                     .arg(w->height())
                     .arg(need.width())
                     .arg(need.height());
  }
  return clipped;
}

void Check(QDialog& dialog, const QString& name) {
  dialog.show();
  dialog.adjustSize();
  QApplication::processEvents();
  QList<QTabWidget*> tabs = dialog.findChildren<QTabWidget*>();
  // Every page of every tab, one picture each.
  std::function<void(int)> visit = [&](int t) {
    if (t == tabs.size()) {
      QString page = name;
      for (QTabWidget* tab : tabs) page += QStringLiteral("-%1").arg(tab->currentIndex());
      EXPECT_EQ(Clipped(dialog).join(QLatin1Char('\n')).toStdString(), "") << qPrintable(page);
      SaveTestImage(dialog.grab().toImage(), page);
      return;
    }
    for (int i = 0; i < tabs[t]->count(); ++i) {
      tabs[t]->setCurrentIndex(i);
      QApplication::processEvents();
      visit(t + 1);
    }
  };
  visit(0);
}

TEST_F(DialogLayoutTest, EveryDialogShowsItsControlsWhole) {
  const TMVLanguageFile texts;
  auto* para = Add<TMVParagraph>(TMVEle::deParagraph);
  auto* table = Add<TMVTable>(TMVEle::deTable);
  table->AddColumn(std::make_unique<TMVColumn>(table))->SetTitle(QStringLiteral("Lot"));
  auto* poly = Add<TMVPolyText>(TMVEle::dePolyText);
  auto* symbol = Add<TMVSymbol>(TMVEle::deSymbol);
  symbol->SetNumber(7);

  TMvEdText text(QStringLiteral("Label"), QStringLiteral("Arial"), texts);
  Check(text, QStringLiteral("dialog-text"));
  TPropPara paragraph(*para, texts);
  Check(paragraph, QStringLiteral("dialog-paragraph"));
  TPropTable tableDialog(*table, texts, {});
  Check(tableDialog, QStringLiteral("dialog-table"));
  TPropPoly polyDialog(*poly, texts, {});
  Check(polyDialog, QStringLiteral("dialog-poly"));
  TPropSym symbolDialog(*symbol, Editor.MarkColor(), texts, {});
  Check(symbolDialog, QStringLiteral("dialog-symbol"));
  TFJustText strip(TTextFormat::tfCenter, QRect(100, 100, 120, Inspector.ItemHeight()));
  Check(strip, QStringLiteral("dialog-alignment"));
}
}  // namespace
