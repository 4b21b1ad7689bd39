/*
 * Builds the ribbon-like command bar. The constructor creates every tab and group from the two
 * tables in table order, and each group starts hidden. Add and AddWidget look a group up by
 * "tab/group", stack its widgets in columns, show the group and then recompute which tabs show.
 * The application menu is rebuilt from the section map whenever a command joins it. Captions are
 * kept as language text ids in captionText properties and applied by Translate.
 */
#include "app/command_bar.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include "app/command_icons.h"
#include "platform/language_file.h"
#include "platform/version.h"

namespace {
using T = TMVLangText;

struct TTabPlace {
  const char* Tab;
  TMVLangText Caption;
};
struct TGroupPlace {
  const char* Tab;
  const char* Group;
  TMVLangText Caption;
  // Many commands with long captions: the buttons show their pictures only
  // and name themselves in their tips.
  bool Compact = false;
};

// The tabs and their groups, left to right.
constexpr std::array kTabs{
    TTabPlace{TBar::Home, T::MVAHome},
    TTabPlace{TBar::Insert, T::MVAInsert},
    TTabPlace{TBar::Label, T::MVALabel},
    TTabPlace{TBar::Data, T::MVAData},
};
// Within a tab, groups show in this order, because the constructor creates them in this order and
// each new group goes just before the tab's closing stretch.
constexpr std::array kGroups{
    TGroupPlace{TBar::Home, TBar::File, T::MVAFile},
    TGroupPlace{TBar::Home, TBar::Clipboard, T::MVAClipboard},
    TGroupPlace{TBar::Home, TBar::Font, T::MvFont},
    TGroupPlace{TBar::Home, TBar::Arrange, T::MVAArrange},
    TGroupPlace{TBar::Home, TBar::Align, T::MVAAlign, true},
    TGroupPlace{TBar::Home, TBar::Size, T::MVASize, true},
    TGroupPlace{TBar::Insert, TBar::Tools, T::MVATools},
    TGroupPlace{TBar::Insert, TBar::Text, T::MVAText},
    TGroupPlace{TBar::Insert, TBar::Drawing, T::MVADrawing},
    TGroupPlace{TBar::Insert, TBar::Barcodes, T::MVABarcodes},
    TGroupPlace{TBar::Label, TBar::Settings, T::MVTcfsizeGroup},
    TGroupPlace{TBar::Label, TBar::Printing, T::MVAPrinting},
    TGroupPlace{TBar::Label, TBar::Rotate, T::MVARotate},
    TGroupPlace{TBar::Label, TBar::Units, T::MVAUnits},
    TGroupPlace{TBar::Label, TBar::View, T::MVAView},
    TGroupPlace{TBar::Label, TBar::Editor, T::MVAEditor},
    TGroupPlace{TBar::Data, TBar::EditData, T::MVAEditData},
    TGroupPlace{TBar::Data, TBar::Database, T::MVADatabase},
};
// Small buttons stack in columns of this many, as on a ribbon.
constexpr int kRowsPerColumn = 3;
// Icon sizes in pixels: small buttons use 16, large buttons 32.
constexpr int kSmallIcon = 16;
constexpr int kLargeIcon = 32;
// The same property name that command.cpp uses; here it sits on tab pages and group caption
// labels.
constexpr const char* kCaptionText = "captionText";

// For example, Key("Home", "File") gives "Home/File", the key used in FGroups.
QString Key(const char* tab, const char* group) { return QLatin1String(tab) + QLatin1Char('/') + QLatin1String(group); }
}  // namespace

TBarPage::TBarPage(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The bar grows by the scroll bar while it shows, so that it never hides
  // the lowest row of buttons.
  connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
}

QSize TBarPage::sizeHint() const {
  const QSize groups = widget() ? widget()->sizeHint() : QSize();
  // The scroll bar is counted only while there is something to scroll: a page whose groups need
  // 400 by 90 pixels, in a window that shows 300 of them, asks for 90 plus the scroll bar's
  // height.
  const bool scrolling = horizontalScrollBar()->maximum() > 0;
  return {groups.width(), groups.height() + (scrolling ? horizontalScrollBar()->sizeHint().height() : 0)};
}

// A width of 1 lets the page shrink to any width and scroll, while the height never drops below
// what the buttons and the scroll bar need.
QSize TBarPage::minimumSizeHint() const { return {1, sizeHint().height()}; }

// The page scrolls only sideways: the wheel moves it that way.
void TBarPage::wheelEvent(QWheelEvent* event) { QCoreApplication::sendEvent(horizontalScrollBar(), event); }

TCommandBar::TCommandBar(const TMVLanguages& languages, QWidget* window)
    : QTabWidget(window), FLanguages(languages), FWindow(window) {
  setObjectName(QStringLiteral("CommandBar"));
  setDocumentMode(true);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  // A long language must not widen the window: groups beyond its edge are
  // cut off instead.
  setMinimumWidth(1);
  // The tabs are created here, in table order, before any group can create one; each page keeps
  // its caption id for Translate.
  for (const TTabPlace& t : kTabs) {
    FindTab(t.Tab).Page->setProperty(kCaptionText, static_cast<int>(t.Caption));
  }
  for (const TGroupPlace& g : kGroups) {
    // Creating the group here fixes its place. It stays hidden until Place puts something into it.
    TGroup& group = FindGroup(g.Tab, g.Group);
    group.Caption->setProperty(kCaptionText, static_cast<int>(g.Caption));
    group.Compact = g.Compact;
  }

  auto* appButton = new QToolButton(this);
  appButton->setObjectName(QStringLiteral("ApplicationMenu"));
  // The button shows only the program title's first word, the text before the first space.
  appButton->setText(QString::fromLatin1(kProgramTitle).section(QLatin1Char(' '), 0, 0));
  appButton->setPopupMode(QToolButton::InstantPopup);
  appButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
  appButton->setStyleSheet(QStringLiteral("QToolButton { padding: 2px 16px 2px 8px; font-weight: bold; }"));
  FAppMenu = new QMenu(appButton);
  FAppMenu->setObjectName(QStringLiteral("ApplicationMenuList"));
  appButton->setMenu(FAppMenu);
  setCornerWidget(appButton, Qt::TopLeftCorner);
  // Owned by the bar rather than the application menu; RebuildAppMenu adds it to the menu again
  // after each clear.
  FRecent = new QMenu(this);
  FRecent->setObjectName(QStringLiteral("RecentLabels"));
  FCorner = new QWidget(this);
  FCorner->setLayout(new QHBoxLayout);
  FCorner->layout()->setContentsMargins(0, 0, 4, 0);
  setCornerWidget(FCorner, Qt::TopRightCorner);
  // Translate needs the caption properties set above, and ShowTabs then hides every tab, because
  // no group has content yet.
  Translate();
  RebuildAppMenu();
  ShowTabs();
}

// Creates the tab on first use: a scrolling page whose groups widget has a horizontal layout
// ending in a stretch. The tab is captioned with its raw name until Translate runs.
TCommandBar::TTab& TCommandBar::FindTab(const char* tab) {
  const auto it = FTabs.find(QLatin1String(tab));
  if (it != FTabs.end()) return it->second;
  TTab& t = FTabs[QLatin1String(tab)];
  t.Page = new TBarPage(this);
  t.Page->setObjectName(QLatin1String(tab));
  auto* groups = new QWidget;
  t.Groups = new QHBoxLayout(groups);
  t.Groups->setContentsMargins(4, 2, 4, 2);
  t.Groups->setSpacing(4);
  // The stretch stays last, so the groups keep to the left; FindGroup inserts before it.
  t.Groups->addStretch(1);
  t.Page->setWidget(groups);
  addTab(t.Page, QLatin1String(tab));
  return t;
}

// Creates the group on first use: a framed box with a row of columns above a centred caption
// label, inserted into its tab.
TCommandBar::TGroup& TCommandBar::FindGroup(const char* tab, const char* group) {
  const QString key = Key(tab, group);
  const auto it = FGroups.find(key);
  if (it != FGroups.end()) return it->second;
  TTab& t = FindTab(tab);
  TGroup& g = FGroups[key];
  g.Box = new QFrame(t.Page->widget());
  g.Box->setFrameShape(QFrame::StyledPanel);
  g.Box->setObjectName(QLatin1String(group));
  auto* stack = new QVBoxLayout(g.Box);
  stack->setContentsMargins(3, 2, 3, 1);
  stack->setSpacing(1);
  g.Columns = new QHBoxLayout;
  g.Columns->setSpacing(2);
  stack->addLayout(g.Columns, 1);
  g.Caption = new QLabel(QLatin1String(group), g.Box);
  g.Caption->setAlignment(Qt::AlignCenter);
  g.Caption->setEnabled(false);  // the dimmed text of a caption
  stack->addWidget(g.Caption);
  // Before the stretch that keeps the groups to the left.
  t.Groups->insertWidget(t.Groups->count() - 1, g.Box);
  g.Box->hide();
  return g;
}

// Only looks the group up: an unknown name gives nullptr and creates nothing.
QWidget* TCommandBar::Group(const char* tab, const char* group) const {
  const auto it = FGroups.find(Key(tab, group));
  return it == FGroups.end() ? nullptr : it->second.Box;
}

void TCommandBar::Place(TGroup& group, QWidget* widget, bool wholeColumn) {
  // A new column starts for a whole-column widget, for the group's first widget, or when the
  // current column holds three.
  if (wholeColumn || !group.Column || group.InColumn == kRowsPerColumn) {
    group.Column = new QVBoxLayout;
    group.Column->setSpacing(0);
    group.Column->setAlignment(Qt::AlignTop);
    group.Columns->addLayout(group.Column);
    group.InColumn = 0;
  }
  group.Column->addWidget(widget);
  // A whole-column widget marks its column full, so the next small widget starts a new one.
  // Traced: small, large, small gives columns of 1, the large one, and 1; four small ones give
  // columns of 3 and 1.
  group.InColumn = wholeColumn ? kRowsPerColumn : group.InColumn + 1;
  group.Box->show();
  // The group may be the first shown on its tab, so the tab's visibility is worked out again.
  ShowTabs();
}

QToolButton* TCommandBar::Add(const char* tab, const char* group, QAction* action, TButton size) {
  TGroup& g = FindGroup(tab, group);
  // CommandIcon looks the picture up by the action's object name; an action that already has an
  // icon keeps it.
  if (action->icon().isNull()) action->setIcon(CommandIcon(action->objectName()));
  auto* button = new QToolButton(g.Box);
  button->setObjectName(action->objectName() + QStringLiteral("Button"));
  button->setDefaultAction(action);
  button->setAutoRaise(true);
  const bool large = size == TButton::Large;
  button->setIconSize(QSize(large ? kLargeIcon : kSmallIcon, large ? kLargeIcon : kSmallIcon));
  // No icon gives text only; otherwise a large button puts its text under the icon, a small one in
  // a compact group shows the icon alone, and any other small one has its text beside the icon.
  button->setToolButtonStyle(action->icon().isNull() ? Qt::ToolButtonTextOnly
                             : large                 ? Qt::ToolButtonTextUnderIcon
                             : g.Compact             ? Qt::ToolButtonIconOnly
                                                     : Qt::ToolButtonTextBesideIcon);
  // Small buttons widen to the column, so the buttons of one column line up at the same width.
  if (!large) button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  Place(g, button, large);
  // Keys work on every tab, not only while the button is shown; keys meant
  // for one widget stay with it.
  if (action->shortcutContext() == Qt::WindowShortcut) FWindow->addAction(action);
  return button;
}

void TCommandBar::AddWidget(const char* tab, const char* group, QWidget* widget, bool wholeColumn) {
  TGroup& g = FindGroup(tab, group);
  widget->setParent(g.Box);
  Place(g, widget, wholeColumn);
}

void TCommandBar::AddCorner(QAction* action) {
  if (action->icon().isNull()) action->setIcon(CommandIcon(action->objectName()));
  auto* button = new QToolButton(FCorner);
  button->setObjectName(action->objectName() + QStringLiteral("Button"));
  button->setDefaultAction(action);
  button->setAutoRaise(true);
  FCorner->layout()->addWidget(button);
  // Unlike Add, the window gets the action whatever its shortcut context.
  FWindow->addAction(action);
}

void TCommandBar::AddToAppMenu(TAppMenuSection section, QAction* action) {
  if (action->icon().isNull()) action->setIcon(CommandIcon(action->objectName()));
  FAppSections[section].push_back(action);
  if (action->shortcutContext() == Qt::WindowShortcut) FWindow->addAction(action);
  // The whole menu is rebuilt, so the sections keep their enum order whatever order commands
  // arrive in.
  RebuildAppMenu();
}

void TCommandBar::RebuildAppMenu() {
  FAppMenu->clear();
  // The map is ordered by section, and a section exists only once it has an action, so separators
  // fall only between non-empty sections.
  for (const auto& [section, actions] : FAppSections) {
    if (!FAppMenu->isEmpty()) FAppMenu->addSeparator();
    FAppMenu->addActions({actions.begin(), actions.end()});
    // The recent labels list follows the File section's commands, and shows only when that section
    // has at least one.
    if (section == TAppMenuSection::File) FAppMenu->addMenu(FRecent);
  }
}

void TCommandBar::ShowTabs() {
  for (int i = 0; i < count(); ++i) {
    bool any = false;
    // isHidden is tested rather than isVisible, because isVisible is false for every group until
    // the window is shown, while isHidden reflects the group's own show or hide.
    for (const auto& [key, g] : FGroups) any = any || (g.Box->parent() == PageGroups(i) && !g.Box->isHidden());
    setTabVisible(i, any);
  }
}

QObject* TCommandBar::PageGroups(int index) const {
  const auto* page = qobject_cast<const TBarPage*>(widget(index));
  // A tab that is not a TBarPage gives nullptr; no group box has that parent, so ShowTabs hides
  // that tab.
  return page ? page->widget() : nullptr;
}

void TCommandBar::Translate() {
  for (int i = 0; i < count(); ++i) {
    const QVariant text = widget(i)->property(kCaptionText);
    if (text.isValid()) setTabText(i, FLanguages.Text(static_cast<TMVLangText>(text.toInt())));
  }
  for (const auto& [key, g] : FGroups) {
    const QVariant text = g.Caption->property(kCaptionText);
    // The label settings group shares its text with a command, mnemonic and all.
    if (text.isValid())
      g.Caption->setText(FLanguages.Text(static_cast<TMVLangText>(text.toInt())).remove(QLatin1Char('&')));
  }
  // The recent labels submenu has no caption property, so its title is set here directly.
  FRecent->setTitle(FLanguages.Text(T::MVTRecentDocuments));
}
