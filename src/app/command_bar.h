#pragma once

// The designer's command bar: an application menu, then tabs of captioned
// groups of buttons. A handler puts its commands into a group by the tab's
// and the group's names; the bar's table fixes where each group shows, so
// the order does not depend on which handler comes first. A group without
// commands, and a tab without groups, stay hidden.

#include <QScrollArea>
#include <QTabWidget>
#include <map>
#include <vector>

#include "platform/language_texts.h"

class QAction;
class QBoxLayout;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;
class TMVLanguages;

// Tab and group names of the bar.
namespace TBar {
inline constexpr const char* Home = "Home";
inline constexpr const char* File = "File";
inline constexpr const char* Clipboard = "Clipboard";
inline constexpr const char* Font = "Font";
inline constexpr const char* Arrange = "Arrange";
inline constexpr const char* Align = "Align";
inline constexpr const char* Size = "Size";
inline constexpr const char* Insert = "Insert";
inline constexpr const char* Tools = "Tools";
inline constexpr const char* Text = "Text";
inline constexpr const char* Drawing = "Drawing";
inline constexpr const char* Barcodes = "Barcodes";
inline constexpr const char* Label = "Label";
inline constexpr const char* Settings = "Settings";
inline constexpr const char* Printing = "Printing";
inline constexpr const char* Rotate = "Rotate";
inline constexpr const char* Units = "Units";
inline constexpr const char* View = "View";
inline constexpr const char* Editor = "Editor";
inline constexpr const char* Data = "Data";
inline constexpr const char* EditData = "EditData";
inline constexpr const char* Database = "Database";
}  // namespace TBar

// Where a command goes in the application menu; separators part the sections.
enum class TAppMenuSection : uint8_t { File, Print, Program, About, Exit };

// A tab's page: its groups keep the widths their buttons need; on a window
// too narrow for them the page scrolls sideways.
class TBarPage : public QScrollArea {
  Q_OBJECT

 public:
  explicit TBarPage(QWidget* parent);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void wheelEvent(QWheelEvent* event) override;
};

class TCommandBar : public QTabWidget {
  Q_OBJECT

 public:
  enum class TButton : uint8_t { Small, Large };

  // window receives every command with a window-wide shortcut.
  TCommandBar(const TMVLanguages& languages, QWidget* window);

  // Places a command as a button of a group; the command gets its picture
  // when it has none.
  QToolButton* Add(const char* tab, const char* group, QAction* action, TButton size = TButton::Small);
  // Places a control (a list, a row of buttons) in a group: in a column of
  // its own, or one row high among the small buttons.
  void AddWidget(const char* tab, const char* group, QWidget* widget, bool wholeColumn = true);
  void AddToAppMenu(TAppMenuSection section, QAction* action);
  // The application menu's list of recent labels.
  QMenu* RecentMenu() const { return FRecent; }
  // A button at the right end of the tabs, for commands wanted on every tab.
  void AddCorner(QAction* action);
  QWidget* Group(const char* tab, const char* group) const;

  // Captions of the tabs and groups in the current language.
  void Translate();

 private:
  struct TGroup {
    QFrame* Box = nullptr;
    QLabel* Caption = nullptr;
    QBoxLayout* Columns = nullptr;
    QBoxLayout* Column = nullptr;  // the column small buttons fill
    int InColumn = 0;
    bool Compact = false;  // buttons without their captions
  };
  struct TTab {
    TBarPage* Page = nullptr;
    QBoxLayout* Groups = nullptr;
  };

  TGroup& FindGroup(const char* tab, const char* group);
  TTab& FindTab(const char* tab);
  void Place(TGroup& group, QWidget* widget, bool wholeColumn);
  void RebuildAppMenu();
  void ShowTabs();
  // The widget holding the groups of tab index.
  QObject* PageGroups(int index) const;

  const TMVLanguages& FLanguages;
  QWidget* FWindow;
  std::map<QString, TTab> FTabs;
  std::map<QString, TGroup> FGroups;  // by "tab/group"
  QMenu* FAppMenu = nullptr;
  QMenu* FRecent = nullptr;
  QWidget* FCorner = nullptr;
  std::map<TAppMenuSection, std::vector<QAction*>> FAppSections;
};
