// The preview names what the quantity field did to the records: those left
// out for a quantity of 0 and those whose quantity could not be read.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "print/print_fixtures.h"
#include "print_ui/preview_fixture.h"
#include "support/test_support.h"

TEST(PreviewNotes, TheRecordsTheQuantityFieldLeftOutAreNamedBelowThePages) {
  // Products 1 to 3 ask for 0, 2 and "abc" labels.
  TSampleData sample(QStringLiteral(
      "UPDATE PRODUCTS SET STOCK = CASE ID_TABLE WHEN 1 THEN 0 WHEN 2 THEN 2 WHEN 3 THEN 'abc' ELSE 1 END;"));
  TMVCustomLab lab;
  sample.Bind(lab);
  std::vector<TLabelSeen> log;
  AddLogText(lab, log)->Bind(QStringLiteral("ID_TABLE"));
  lab.PrintInfo().SetLastLab(3);
  TScriptedFrontEnd front;
  TMVLanguages languages;
  struct TCase {
    int Line;
    QString Field;
    QString Notes;  // empty: no notes shown
  };
  for (const TCase& c : {
           TCase{__LINE__, QStringLiteral("STOCK"),
                 QStringLiteral("1 records left out: quantity 0\nRecord 3: quantity \"abc\" is not a number; 1 label "
                                "printed")},
           TCase{__LINE__, QString(), QString()},
       }) {
    lab.PrintInfo().SetQuantityField(c.Field);
    TMVPrintJob job(lab);
    TMVPreviewPages pages(job);
    ASSERT_TRUE(pages.Render(nullptr)) << "line " << c.Line;
    TMvPrw window(pages, languages, front);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto* notes = window.findChild<QLabel*>(QStringLiteral("QuantityNotes"));
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->isVisible(), !c.Notes.isEmpty()) << "line " << c.Line;
    if (!c.Notes.isEmpty()) {
      EXPECT_EQ(notes->text(), c.Notes) << "line " << c.Line;
      SaveTestImage(window.grab().toImage(), QStringLiteral("preview-quantity-notes"));
    }
    pages.Close();
  }
}
