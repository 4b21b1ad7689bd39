// The templates dialog driven as a user would: the folder tree, the
// thumbnails of each folder, the buttons with their name dialogs and
// questions, and moving a template by dropping it on a folder.

#include "app/templates/templates_dialog.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>
#include <deque>

#include "app/preview/file_preview.h"
#include "app/templates/template_commands.h"
#include "main_window_fixture.h"
#include "model/custom_lab.h"
#include "model/element.h"
#include "support/test_support.h"

namespace {
// Fixture that opens the templates dialog on the TTemplateCommands object found among the window's
// children and scripts its name prompts: tests queue answers in Names and read every prompt back
// from Asked.
class TemplatesDialogTest : public MainWindowTest {
 protected:
  TemplatesDialogTest() : Commands(*Window->findChild<TTemplateCommands*>()) {}

  // Absolute path below the templates folder; for example, In("Food/Jars") joins TemplatesDir with
  // Food/Jars, so the tests can compare it with what the dialog reports.
  QString In(const QString& relative) const { return QDir(Folders().TemplatesDir).filePath(relative); }
  // Writes a label file at a relative path, creating any missing parent folders first so that
  // nested paths such as Food/Jars/Small/small.eti can be written in one call.
  void Template(const QString& relative, const QString& name) const {
    QDir().mkpath(QFileInfo(In(relative)).path());
    TMVCustomLab lab;
    // The first name is what the preview lists as LabelName and what a label made from the
    // template keeps, as the later tests check.
    lab.Measure().SetNamesRaw(name, QStringLiteral("A4"));
    lab.SaveLabel(In(relative));
  }
  // A dialog whose name dialogs answer from Names, in order.
  std::unique_ptr<TFTemplates> Open() {
    // Window->FrontEnd() is handed to the dialog, and the tests read its questions and errors back
    // through Prompts.
    auto dialog = std::make_unique<TFTemplates>(Commands, Window->Languages(), Window->FrontEnd(), Window.get());
    // Each prompt is logged as caption|proposed, for example "New Folder|New Folder". The answer
    // is the front of Names, and an empty queue answers std::nullopt, so an unscripted prompt gets
    // no name.
    dialog->AskName = [this](const QString& caption, const QString& proposed) -> std::optional<QString> {
      Asked << caption + QLatin1Char('|') + proposed;
      if (Names.empty()) return std::nullopt;
      const QString name = Names.front();
      Names.pop_front();
      return name;
    };
    return dialog;
  }
  // Uses EXPECT_NE rather than ASSERT_NE because a gtest ASSERT cannot be used in a function that
  // returns a value; the object name is streamed into the failure message.
  QPushButton* Button(const TFTemplates& dialog, const char* name) const {
    auto* button = dialog.findChild<QPushButton*>(QLatin1String(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
  }
  void Click(const TFTemplates& dialog, const char* name) const { Button(dialog, name)->click(); }
  // Flattens the tree in display order into one line per item, indented two spaces per ancestor.
  // For example, Food/Jars/Small gives "Food", "  Jars", "    Small".
  static QStringList Tree(const QTreeWidget& tree) {
    QStringList lines;
    // QTreeWidgetItemIterator takes a non-const tree, but it is only read here.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it) {
      int depth = 0;
      // Top-level items have no parent, so their depth stays 0.
      for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) ++depth;
      lines << QString(depth * 2, QLatin1Char(' ')) + (*it)->text(0);
    }
    return lines;
  }
  // Label names of the preview entries, in index order.
  static QStringList Shown(const TMVFilePreview& preview) {
    QStringList names;
    for (int i = 0; i < preview.Count(); ++i) names << preview.Entry(i).LabelName;
    return names;
  }

  TTemplateCommands& Commands;
  // Consumed front first, one name per prompt.
  std::deque<QString> Names;
  QStringList Asked;
};

TEST_F(TemplatesDialogTest, NestedFoldersShowTheirOwnTemplates) {
  Template(QStringLiteral("Food/food.eti"), QStringLiteral("Food label"));
  Template(QStringLiteral("Food/Jars/jar.eti"), QStringLiteral("Jar"));
  Template(QStringLiteral("Food/Jars/Small/small.eti"), QStringLiteral("Small jar"));
  Template(QStringLiteral("Food/Jars/Small/tiny.ETI"), QStringLiteral("Tiny jar"));
  QDir().mkpath(In(QStringLiteral("Address")));
  auto dialog = Open();
  // Only folders appear, the empty Address folder included. They are listed Address before Food
  // and nested under their parents.
  EXPECT_EQ(Tree(dialog->Tree()), (QStringList{"Address", "Food", "  Jars", "    Small"}));
  // __LINE__ in each row lets SCOPED_TRACE name the failing row.
  const struct {
    int Line;
    const char* Folder;
    QStringList Labels;
  } cases[] = {
      {__LINE__, "Address", {}},
      {__LINE__, "Food", {"Food label"}},
      {__LINE__, "Food/Jars", {"Jar"}},
      {__LINE__, "Food/Jars/Small", {"Small jar", "Tiny jar"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    dialog->SelectFolder(In(QLatin1String(c.Folder)));
    EXPECT_EQ(dialog->SelectedFolder(), In(QLatin1String(c.Folder)));
    // A folder shows only the templates directly inside it: Food lists "Food label" but not the
    // Jars templates below it. tiny.ETI is listed despite its upper-case suffix.
    EXPECT_EQ(Shown(dialog->Preview()), c.Labels);
    // Making a label from a template is offered only where the folder holds templates.
    EXPECT_EQ(Button(*dialog, "ButFromTemplate")->isEnabled(), !c.Labels.isEmpty());
  }
  // The current item, here the last folder selected, is drawn in bold.
  EXPECT_TRUE(dialog->Tree().currentItem()->font(0).bold());
  dialog->show();
  // The window must be exposed before grab() so that the saved image shows it drawn.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  SaveTestImage(dialog->grab().toImage(), QStringLiteral("templates_dialog"));
}

TEST_F(TemplatesDialogTest, FoldersAreAddedRenamedAndDeletedWithNamesThatStayInside) {
  auto dialog = Open();
  // A fresh templates folder gives an empty tree, and every button that needs a selected folder
  // starts disabled.
  EXPECT_TRUE(Tree(dialog->Tree()).isEmpty());
  for (const char* name : {"ButAddChild", "ButDelete", "ButRename", "ButSaveTemplate", "ButFromTemplate"})
    EXPECT_FALSE(Button(*dialog, name)->isEnabled()) << name;
  EXPECT_TRUE(Button(*dialog, "ButAddRoot")->isEnabled());

  // The three clicks consume "../x", which is refused with one error, then an empty answer, which
  // adds nothing and raises no error, then "Food".
  Names = {QStringLiteral("../x"), QString(), QStringLiteral("Food")};
  for (int i = 0; i < 3; ++i) Click(*dialog, "ButAddRoot");
  EXPECT_EQ(Prompts->Errors,
            QStringList{QStringLiteral("A name may not be empty, \".\" or \"..\", nor contain / or \\: ../x")});
  EXPECT_EQ(Asked.front(), QStringLiteral("New Folder|New Folder"));
  // The refused name must not have created anything outside the templates folder.
  EXPECT_FALSE(QFileInfo::exists(QDir(Folders().TemplatesDir).filePath(QStringLiteral("../x"))));
  EXPECT_EQ(Tree(dialog->Tree()), QStringList{"Food"});
  EXPECT_EQ(dialog->SelectedFolder(), In(QStringLiteral("Food")));

  // ButAddChild takes "Jars" under the selected Food folder; ButRename then takes "Pots".
  Names = {QStringLiteral("Jars"), QStringLiteral("Pots")};
  Click(*dialog, "ButAddChild");
  Template(QStringLiteral("Food/Jars/jar.eti"), QStringLiteral("Jar"));
  dialog->SelectFolder(In(QStringLiteral("Food")));
  Click(*dialog, "ButRename");
  // Rename proposes the folder's current name.
  EXPECT_EQ(Asked.back(), QStringLiteral("Rename Folder|Food"));
  EXPECT_EQ(Tree(dialog->Tree()), (QStringList{"Pots", "  Jars"}));
  dialog->SelectFolder(In(QStringLiteral("Pots/Jars")));
  // The child folder and its template moved along with the rename.
  EXPECT_EQ(Shown(dialog->Preview()), QStringList{"Jar"});

  dialog->SelectFolder(In(QStringLiteral("Pots")));
  Click(*dialog, "ButDelete");  // answered No
  // The single question was declined, so the folder and its file remain.
  EXPECT_EQ(Prompts->Questions, QStringList{QStringLiteral("Delete folder and labels included ?")});
  EXPECT_TRUE(QFileInfo::exists(In(QStringLiteral("Pots/Jars/jar.eti"))));
  Prompts->Answers = {TMVAnswer::anYes};
  Click(*dialog, "ButDelete");
  // With Yes queued, the folder is deleted together with the templates in it.
  EXPECT_FALSE(QFileInfo::exists(In(QStringLiteral("Pots"))));
  EXPECT_TRUE(Tree(dialog->Tree()).isEmpty());
}

TEST_F(TemplatesDialogTest, SavingATemplateLeavesTheLabelAsItWasAndAsksBeforeReplacing) {
  QDir().mkpath(In(QStringLiteral("Shop")));
  TMVCustomLab& lab = Window->MVLab();
  lab.CreateElement(TMVEle::deRect);
  // A changed, unsaved label, so the test can check that saving a template neither clears the flag
  // nor renames the label.
  lab.SetModified(true);
  const QString fileName = Window->FileName();
  auto dialog = Open();
  Names = {QStringLiteral("Price tag")};
  // No folder is selected explicitly, yet the template lands in Shop, the only folder. The typed
  // name gets the .eti suffix.
  Click(*dialog, "ButSaveTemplate");
  const QString saved = In(QStringLiteral("Shop/Price tag.eti"));
  ASSERT_TRUE(QFileInfo::exists(saved));
  EXPECT_EQ(Shown(dialog->Preview()), QStringList{"Price tag"});
  EXPECT_EQ(lab.Measure().LabelName(), QStringLiteral("My Label"));
  EXPECT_TRUE(lab.Modified());
  EXPECT_EQ(Window->FileName(), fileName);
  // No overwrite question is asked while the file does not exist yet.
  EXPECT_TRUE(Prompts->Questions.isEmpty());

  const QByteArray first = ReadFileBytes(saved);
  // An extra element makes a later overwrite change the file's bytes.
  lab.CreateElement(TMVEle::deRect);
  // Two names are queued because each of the next two clicks asks once.
  Names = {QStringLiteral("Price tag"), QStringLiteral("Price tag")};
  Click(*dialog, "ButSaveTemplate");  // answered No
  EXPECT_EQ(Prompts->Questions, QStringList{QStringLiteral("Overwrite %1 ?").arg(saved)});
  EXPECT_EQ(ReadFileBytes(saved), first);
  Prompts->Answers = {TMVAnswer::anYes};
  Click(*dialog, "ButSaveTemplate");
  EXPECT_NE(ReadFileBytes(saved), first);
}

TEST_F(TemplatesDialogTest, ANewLabelFromATemplateIsSavedInTheLabelsFolder) {
  Template(QStringLiteral("Shop/tag.eti"), QStringLiteral("Tag"));
  auto dialog = Open();
  Names = {QStringLiteral("Monday tags")};
  Click(*dialog, "ButFromTemplate");
  // LabelsDir is joined by plain concatenation, so the file is expected directly inside that
  // folder.
  const QString label = Folders().LabelsDir + QStringLiteral("Monday tags.eti");
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_TRUE(QFileInfo::exists(label));
  EXPECT_EQ(Window->FileName(), label);
  // The new file heads the recent-files list.
  EXPECT_EQ(Window->Environment().Options().Mru[0], label);
  EXPECT_EQ(Window->MVLab().Measure().LabelName(), QStringLiteral("Tag"));
  // The window shows the template's content under the new file name, unmodified.
  EXPECT_FALSE(Window->MVLab().Modified());
}

TEST_F(TemplatesDialogTest, DroppingATemplateOnAFolderMovesIt) {
  Template(QStringLiteral("A/tag.eti"), QStringLiteral("Tag"));
  QDir().mkpath(In(QStringLiteral("B")));
  auto dialog = Open();
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  dialog->SelectFolder(In(QStringLiteral("A")));
  QTreeWidget& tree = dialog->Tree();
  // Top-level item 1 is B, since the folders are listed A, then B.
  const QPoint target = tree.visualItemRect(tree.topLevelItem(1)).center();
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(In(QStringLiteral("A/tag.eti")))});
  QDragEnterEvent enter(target, Qt::MoveAction, &data, Qt::LeftButton, Qt::ControlModifier);
  // The drag-enter must be accepted before the drop, as in a real drag.
  QCoreApplication::sendEvent(tree.viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(target, Qt::MoveAction, &data, Qt::LeftButton, Qt::ControlModifier);
  QCoreApplication::sendEvent(tree.viewport(), &drop);
  EXPECT_TRUE(QFileInfo::exists(In(QStringLiteral("B/tag.eti"))));
  EXPECT_FALSE(QFileInfo::exists(In(QStringLiteral("A/tag.eti"))));
  // The template left A, the selected folder, so its preview is now empty.
  EXPECT_EQ(dialog->Preview().Count(), 0);
}
}  // namespace
