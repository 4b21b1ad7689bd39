/*
 * Drives the add-data dialog with the fixture's catalogue: PRODUCTS with its fields, its linked
 * table LOTS and the filter Cheap. The fixture helpers find buttons by their language text and
 * tree nodes by caption. WhenShown queues the answer to the modal name or field dialog before the
 * click that opens it. The tests then check the tree, the stored definition, the real SQLite
 * tables and the errors and questions recorded by the scripted user.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include "data/ui/add_data_dialog.h"
#include "data/ui/add_field_dialog.h"
#include "data/ui/name_dialog.h"
#include "data_ui_fixture.h"
#include "model/binding/field_type.h"

namespace {
class AddData : public ::testing::Test, public TDataUiFixture {
 protected:
  // Matches each push button's text against the language text, so a button is found as the user
  // would see it. When none matches, the failure is recorded and null is returned.
  QPushButton* Button(TMVLangText text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
      if (button->text() == Languages.Text(text)) return button;
    ADD_FAILURE() << "no button";
    return nullptr;
  }
  // Searches the whole tree, not only the top level, and takes the first exact caption match. It
  // returns null when nothing matches, which lets tests check that a node has gone.
  QTreeWidgetItem* Node(const QString& caption) {
    const auto found = dialog.Tree()->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
  }
  void SelectNode(const QString& caption) {
    QTreeWidgetItem* item = Node(caption);
    ASSERT_TRUE(item) << caption.toStdString();
    dialog.Tree()->setCurrentItem(item);
  }
  // Clicks the button and types name into the name dialog it shows.
  void ClickAndName(TMVLangText button, const QString& name) {
    WhenShown<TFEdName>([name](TFEdName& box) {
      auto* edit = box.findChild<QLineEdit*>(QStringLiteral("EdName"));
      edit->selectAll();
      QTest::keyClicks(edit, name);
      box.accept();
    });
    QTest::mouseClick(Button(button), Qt::LeftButton);
  }
  // listRow is a row of the type combo, and callers pass type constants for it. A size of 0 leaves
  // the size box at the dialog's own default.
  void ClickAndAddField(const QString& name, int listRow, int size = 0) {
    WhenShown<TFAddField>([=](TFAddField& box) {
      // Typed as a whole: key events carry no "€".
      auto* edit = box.findChild<QLineEdit*>(QStringLiteral("EdFieldName"));
      edit->selectAll();
      edit->insert(name);
      box.findChild<QComboBox*>(QStringLiteral("CBoxFieldType"))->setCurrentIndex(listRow);
      if (size > 0) box.findChild<QSpinBox*>(QStringLiteral("SESize"))->setValue(size);
      box.accept();
    });
    QTest::mouseClick(Button(TMVLangText::MVTfoaddfield), Qt::LeftButton);
  }
  // Returns the captions of the node's direct children in tree order. The list is empty when no
  // node has the caption.
  QStringList Children(const QString& caption) {
    QStringList captions;
    const QTreeWidgetItem* item = Node(caption);
    for (int i = 0; item && i < item->childCount(); ++i) captions << item->child(i)->text(0);
    return captions;
  }

  TFAddData dialog{Dm, User, Languages};
};

TEST_F(AddData, ShowsTheCatalogueAndEnablesTheButtonsOfTheSelectedNode) {
  // Only PRODUCTS is top level, since LOTS hangs under it. Its children run linked table first,
  // then its fields in the order they were added, then its filter.
  ASSERT_EQ(dialog.Tree()->topLevelItemCount(), 1);
  EXPECT_EQ(Children(QStringLiteral("PRODUCTS")),
            (QStringList{"LOTS", "CODE", "PRECIO (€)", "STOCK", "ORGANIC", "Cheap"}));
  EXPECT_EQ(Children(QStringLiteral("LOTS")), QStringList{"LOT"});
  EXPECT_EQ(TFAddData::Node(Node(QStringLiteral("Cheap"))).Level, 4);
  EXPECT_EQ(TFAddData::Node(Node(QStringLiteral("LOT"))).FType, tcText);
  dialog.show();
  SaveShot(dialog, QStringLiteral("add_data"));

  struct TCase {
    int Line;
    QString Node;
    // ADD LINKED TABLE, DELETE TABLE, DELETE FIELD, ADD FILTER, EDIT FILTER
    std::array<bool, 5> Enabled;
  };
  // Each row records its own source line through __LINE__, so a failing expectation names the row
  // that broke.
  const std::vector<TCase> cases{
      {__LINE__, "PRODUCTS", {false, true, false, true, false}},  // it has its linked table
      {__LINE__, "LOTS", {false, true, false, false, false}},
      {__LINE__, "STOCK", {false, false, true, false, false}},
      {__LINE__, "LOT", {false, false, true, false, false}},
      {__LINE__, "Cheap", {false, false, false, false, true}},
  };
  const std::array texts{TMVLangText::MVTfoaddlinktable, TMVLangText::MVTfodeletetable, TMVLangText::MVTfodeletefield,
                         TMVLangText::MVTfoaddfilter, TMVLangText::MVTfoeditfilter};
  for (const TCase& c : cases) {
    SelectNode(c.Node);
    for (size_t i = 0; i < texts.size(); ++i)
      EXPECT_EQ(Button(texts[i])->isEnabled(), c.Enabled[i]) << "row at line " << c.Line << ", button " << i;
    // Whatever node is selected, adding a table or a field stays enabled.
    EXPECT_TRUE(Button(TMVLangText::MVTfoaddtable)->isEnabled());
    EXPECT_TRUE(Button(TMVLangText::MVTfoaddfield)->isEnabled());
  }
}

TEST_F(AddData, AddsTablesAndLinkedTablesRefusingNamesTakenAlready) {
  // The caption comes back in upper case, so "Clients" is found as CLIENTS. The new table becomes
  // the current node, which is why ADD LINKED TABLE is enabled straight away.
  ClickAndName(TMVLangText::MVTfoaddtable, QStringLiteral("Clients"));
  ASSERT_TRUE(Node(QStringLiteral("CLIENTS")));
  EXPECT_EQ(dialog.Tree()->currentItem(), Node(QStringLiteral("CLIENTS")));
  EXPECT_TRUE(dialog.DataChanged());
  EXPECT_TRUE(Button(TMVLangText::MVTfoaddlinktable)->isEnabled());
  ClickAndName(TMVLangText::MVTfoaddlinktable, QStringLiteral("Addresses"));
  EXPECT_EQ(Children(QStringLiteral("CLIENTS")), QStringList{"ADDRESSES"});
  // The new table's ParentId in the stored definition is the id of the table that was selected,
  // which links ADDRESSES to CLIENTS.
  EXPECT_EQ(Definition().Table(TFAddData::Node(Node(QStringLiteral("ADDRESSES"))).Id_Table).ParentId,
            TFAddData::Node(Node(QStringLiteral("CLIENTS"))).Id_Table);
  // CLIENTS now has a linked table, so it cannot take another.
  SelectNode(QStringLiteral("CLIENTS"));
  EXPECT_FALSE(Button(TMVLangText::MVTfoaddlinktable)->isEnabled());

  // Added in this dialog: both messages. Made before it opened: the database refuses.
  ClickAndName(TMVLangText::MVTfoaddtable, QStringLiteral("clients"));
  ClickAndName(TMVLangText::MVTfoaddtable, QStringLiteral("Products"));
  ClickAndName(TMVLangText::MVTfoaddtable, QStringLiteral("(!)"));
  // The errors come in order. "clients" clashes with CLIENTS regardless of case and gives both
  // messages. "Products" and "(!)" give only the database's message. None of the three adds a
  // table, so the tree keeps PRODUCTS and CLIENTS, and the definition holds four tables: PRODUCTS,
  // LOTS, CLIENTS and ADDRESSES.
  EXPECT_EQ(User.Errors, (QStringList{"clients: TABLE NAME ALREADY EXISTS", "ERROR CREATING NEW TABLE",
                                      "ERROR CREATING NEW TABLE", "ERROR CREATING NEW TABLE"}));
  EXPECT_EQ(dialog.Tree()->topLevelItemCount(), 2);
  EXPECT_EQ(Definition().Tables().size(), 4u);
}

TEST_F(AddData, AddsAndDeletesFieldsKeepingTheRecords) {
  SelectNode(QStringLiteral("STOCK"));  // a field: the field goes to its table
  ClickAndAddField(QStringLiteral("Peso (kg)"), tcDecimal);
  // The new field follows the existing fields but comes before the filter.
  EXPECT_EQ(Children(QStringLiteral("PRODUCTS")),
            (QStringList{"LOTS", "CODE", "PRECIO (€)", "STOCK", "ORGANIC", "PESO (KG)", "Cheap"}));
  const TNodeData added = TFAddData::Node(Node(QStringLiteral("PESO (KG)")));
  // The caption keeps the typed text in upper case, while the stored name has the space and
  // brackets dropped: "Peso (kg)" becomes PESOKG.
  EXPECT_EQ(Definition().Field(added.Id_Field).Name, QStringLiteral("PESOKG"));
  SelectNode(QStringLiteral("CODE"));
  // "precio (€)" clashes with PRECIO (€) regardless of case, so nothing is added.
  ClickAndAddField(QStringLiteral("precio (€)"), tcText);
  EXPECT_EQ(User.Errors, QStringList{"FIELD NAME ALREADY EXISTS"});

  // A linked table is offered its five types; TEXT takes a length.
  SelectNode(QStringLiteral("LOTS"));
  WhenShown<TFAddField>([](TFAddField& box) {
    auto* types = box.findChild<QComboBox*>(QStringLiteral("CBoxFieldType"));
    auto* size = box.findChild<QSpinBox*>(QStringLiteral("SESize"));
    EXPECT_EQ(types->count(), 5);
    EXPECT_TRUE(size->isEnabled());
    EXPECT_EQ(size->value(), 50);
    types->setCurrentIndex(3);
    EXPECT_FALSE(size->isEnabled());
    EXPECT_EQ(box.TypeCode(), tcDecimal);
    box.reject();
  });
  QTest::mouseClick(Button(TMVLangText::MVTfoaddfield), Qt::LeftButton);
  EXPECT_EQ(Children(QStringLiteral("LOTS")), QStringList{"LOT"});

  SelectNode(QStringLiteral("PRECIO (€)"));
  // Each answer is used by the next question. With No the field stays; with Yes it is deleted.
  User.Answers = {TMVAnswer::anNo};
  QTest::mouseClick(Button(TMVLangText::MVTfodeletefield), Qt::LeftButton);
  EXPECT_TRUE(Node(QStringLiteral("PRECIO (€)")));
  User.Answers = {TMVAnswer::anYes};
  QTest::mouseClick(Button(TMVLangText::MVTfodeletefield), Qt::LeftButton);
  EXPECT_EQ(User.Questions.back(), QStringLiteral("DELETE FIELD? PRECIO (€)"));
  EXPECT_FALSE(Node(QStringLiteral("PRECIO (€)")));
  EXPECT_EQ(dialog.Tree()->currentItem(), Node(QStringLiteral("LOTS")));
  // The remaining columns keep every record: "1C11" is id 1, code C1 and stock 1, as the fixture
  // inserted them.
  EXPECT_EQ(Query(QStringLiteral("SELECT ID_TABLE || CODE || STOCK FROM PRODUCTS")),
            (QStringList{"1C11", "2C22", "3C33"}));
  // The column is also dropped from the SQLite table itself, not only from the definition.
  EXPECT_TRUE(Query(QStringLiteral("SELECT NAME FROM pragma_table_info('PRODUCTS') WHERE NAME = 'PRECIO'")).isEmpty());
}

TEST_F(AddData, DeletingAMasterTableTakesItsLinkedTableAndFiltersAreAddedOncePerName) {
  SelectNode(QStringLiteral("PRODUCTS"));
  // "cheap" clashes with the existing filter Cheap regardless of case.
  ClickAndName(TMVLangText::MVTfoaddfilter, QStringLiteral("cheap"));
  EXPECT_EQ(User.Errors, QStringList{"FILTER ALREADY EXISTS"});
  ClickAndName(TMVLangText::MVTfoaddfilter, QStringLiteral("Organic only"));
  EXPECT_TRUE(Node(QStringLiteral("Organic only")));
  SelectNode(QStringLiteral("Organic only"));
  User.Answers = {TMVAnswer::anYes};
  QTest::mouseClick(Button(TMVLangText::MVTfodelfilter), Qt::LeftButton);
  EXPECT_FALSE(Node(QStringLiteral("Organic only")));
  // Deleting the new filter leaves only Cheap in the definition.
  EXPECT_EQ(Definition().Filters().size(), 1u);

  SelectNode(QStringLiteral("PRODUCTS"));
  User.Answers = {TMVAnswer::anYes};
  // Deleting the master table also removes LOTS. The tree is left empty, and with nothing selected
  // ADD FIELD is disabled.
  QTest::mouseClick(Button(TMVLangText::MVTfodeletetable), Qt::LeftButton);
  EXPECT_EQ(User.Questions.back(), QStringLiteral("DELETE TABLE: PRODUCTS AND THEIR DATA "));
  EXPECT_EQ(dialog.Tree()->topLevelItemCount(), 0);
  EXPECT_FALSE(Button(TMVLangText::MVTfoaddfield)->isEnabled());
  EXPECT_TRUE(Definition().Tables().empty());
  // Both tables are dropped from the database, not only from the definition.
  EXPECT_TRUE(Query(QStringLiteral("SELECT name FROM sqlite_master WHERE name IN ('PRODUCTS','LOTS')")).isEmpty());
}
}  // namespace
