// Every dialog and the main menu in another language: the texts are looked
// up where they are shown, and each dialog grows to fit them, with no label,
// button, box title or list entry cut. Tried with a pseudo-translation that
// makes every text 40 % longer (German is often a third longer than
// English), and with every catalog the build compiled (build/locale).
#include <dirent.h>
#include <gtest/gtest.h>
#include <libintl.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/dialog_registry.h"
#include "app/main_menu.h"
#include "platform/qt/dialog_builder.h"
#include "platform/qt/qt_text.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/test_catalog.h"
#include "platform/translation.h"
#include "qt_test_support.h"

namespace corvane {
namespace {

// The pseudo-translation of `text`: the text itself (access key and
// surrounding blanks kept), 40 % longer with wide letters, so that a
// lookup that did not happen or a text that does not fit is seen.
std::string Lengthened(const std::string& text) {
  std::size_t end = text.find_last_not_of(' ');
  if (end == std::string::npos) return text;
  const std::size_t extra = std::max<std::size_t>(2, text.size() * 2 / 5);
  return text.substr(0, end + 1) + std::string(extra, 'W') +
         text.substr(end + 1);
}

// A text of the catalog: its context (empty for none) and the text.
using CatalogText = std::pair<std::string, std::string>;

void AddMenuTexts(std::set<CatalogText>& texts,
                  const std::vector<MenuItemResource>& items) {
  for (const MenuItemResource& item : items) {
    if (!item.text.empty()) texts.insert({std::string(), item.text});
    AddMenuTexts(texts, item.items);
  }
}

// Every text of the resources and the menu that the catalog may hold, each
// in the context it is looked up in.
std::set<CatalogText> ResourceTexts() {
  std::set<CatalogText> texts;
  for (const DialogResource* resource : AllDialogResources()) {
    texts.insert({std::string(), resource->caption});
    for (const ControlResource& control : resource->controls) {
      const std::string& context = control.text_context;
      for (const std::string* text :
           {&control.caption, &control.label, &control.accessible_name})
        if (!text->empty()) texts.insert({context, *text});
      for (const std::string& entry : control.entries)
        if (!entry.empty()) texts.insert({context, entry});
    }
  }
  AddMenuTexts(texts, MainMenu().menus);
  texts.erase(CatalogText());
  return texts;
}

// Makes `language` the operator's language, its catalog read from `folder`.
void UseLanguage(const std::string& folder, const std::string& language) {
  ::setenv("LANGUAGE", language.c_str(), 1);
  std::setlocale(LC_MESSAGES, "C.UTF-8");
  bindtextdomain(kTextDomain, folder.c_str());
  bind_textdomain_codeset(kTextDomain, "UTF-8");
}

void BackToEnglish() {
  ::unsetenv("LANGUAGE");
  std::setlocale(LC_MESSAGES, "C");
  bindtextdomain(kTextDomain, "/nonexistent");
}

// A catalog "xx" that lengthens every text of the resources, compiled with
// msgfmt into `folder`.
void WritePseudoCatalog(const ScratchFolder& folder) {
  std::string po =
      "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
  for (const CatalogText& text : ResourceTexts())
    po += "\n#, no-c-format\n" +
          (text.first.empty() ? std::string()
                              : "msgctxt " + PoQuoted(text.first) + "\n") +
          "msgid " + PoQuoted(text.second) + "\nmsgstr " +
          PoQuoted(Lengthened(text.second)) + "\n";
  std::string failed_command;
  ASSERT_TRUE(CompileTestCatalog(folder, po, &failed_command))
      << failed_command;
}

// What of `widget`'s text does not fit it; empty when all of it shows.
std::string CutText(QWidget* widget) {
  const QSize has = widget->size();
  const QSize needs = widget->minimumSizeHint();
  QString text;
  if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget))
    text = button->text();
  if (auto* box = qobject_cast<QGroupBox*>(widget)) {
    text = box->title();
    // The title is drawn over the frame: the box must be wider than it.
    const QFontMetrics metrics(box->font());
    if (has.width() < metrics.horizontalAdvance(WithoutMnemonics(text)))
      return ToStdString(text) + " (box title)";
    return std::string();
  }
  if (text.isEmpty()) return std::string();
  if (has.width() < needs.width() || has.height() < needs.height())
    return ToStdString(text) + " (" + std::to_string(has.width()) + "x" +
           std::to_string(has.height()) + " of " +
           std::to_string(needs.width()) + "x" +
           std::to_string(needs.height()) + ")";
  return std::string();
}

// Every text widget of each dialog shows its whole text, and a drop-down
// list is as wide as its longest entry.
void ExpectNothingCut() {
  for (const DialogResource* resource : AllDialogResources()) {
    SCOPED_TRACE(resource->name);
    RecordingProc proc;
    QtDialogContext dialog(*resource, proc, nullptr);
    QWidget* window = dialog.FormWidget();
    window->adjustSize();
    window->show();
    QApplication::processEvents();
    int texts = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      if (!widget->isVisibleTo(window)) continue;
      if (qobject_cast<QLabel*>(widget) != nullptr ||
          qobject_cast<QAbstractButton*>(widget) != nullptr)
        ++texts;
      const std::string cut = CutText(widget);
      EXPECT_EQ(cut, "") << "cut: " << cut;
      if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const QFontMetrics metrics(combo->font());
        for (int i = 0; i < combo->count(); ++i)
          EXPECT_GE(combo->width(),
                    metrics.horizontalAdvance(combo->itemText(i)))
              << ToStdString(combo->itemText(i));
      }
      if (auto* grid = qobject_cast<QTableWidget*>(widget)) {
        for (int column = 0; column < grid->columnCount(); ++column)
          EXPECT_GE(grid->columnWidth(column),
                    grid->horizontalHeader()->sectionSizeHint(column))
              << ToStdString(grid->horizontalHeaderItem(column)->text());
      }
    }
    // Grown, the dialog still fits a screen of 1280 by 1024.
    EXPECT_LE(window->frameGeometry().width(), 1280);
    EXPECT_LE(window->frameGeometry().height(), 1024);
    // The dialog was looked at: it shows texts.
    EXPECT_GT(texts, 0);
    window->hide();
  }
}

TEST(TranslatedDialogs, EveryResourceTextIsLookedUpWhereItIsShown) {
  TestUi();
  ScratchFolder folder("corvane-pseudo");
  WritePseudoCatalog(folder);
  UseLanguage(folder.path(), "xx");
  for (const DialogResource* resource : AllDialogResources()) {
    SCOPED_TRACE(resource->name);
    RecordingProc proc;
    QtDialogContext dialog(*resource, proc, nullptr);
    if (!resource->caption.empty() && resource->name != "DlgMain") {
      EXPECT_EQ(ToStdString(dialog.FormWidget()->windowTitle()),
                Lengthened(resource->caption));
    }
    for (const ControlResource& control : resource->controls) {
      SCOPED_TRACE(control.id);
      QWidget* widget = dialog.Control(control.id);
      ASSERT_NE(widget, nullptr);
      if (control.caption.empty() || control.kind == ControlKind::kEdit)
        continue;
      QString shown;
      if (auto* label = qobject_cast<QLabel*>(widget)) shown = label->text();
      if (auto* button = qobject_cast<QAbstractButton*>(widget))
        shown = button->text();
      if (auto* box = qobject_cast<QGroupBox*>(widget)) shown = box->title();
      if (!shown.isEmpty()) {
        EXPECT_EQ(ToStdString(shown), Lengthened(control.caption));
      }
      // What the procedure reads back is the program's own text.
      if (control.kind == ControlKind::kDropDownList &&
          !control.entries.empty()) {
        auto* combo = qobject_cast<QComboBox*>(widget);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(ToStdString(combo->itemText(0)),
                  Lengthened(control.entries[0]));
        EXPECT_EQ(dialog.EntryText(control.id, 0), control.entries[0]);
      }
    }
  }
  BackToEnglish();
}

TEST(TranslatedDialogs, ProcedureReadsBackTheTextItSet) {
  TestUi();
  ScratchFolder folder("corvane-pseudo");
  WritePseudoCatalog(folder);
  UseLanguage(folder.path(), "xx");
  const DialogResource* resource = FindDialogResource("DlgAbout");
  ASSERT_NE(resource, nullptr);
  RecordingProc proc;
  QtDialogContext dialog(*resource, proc, nullptr);
  dialog.SetItemText(kIdOk, "OK");
  auto* button = qobject_cast<QAbstractButton*>(dialog.Control(kIdOk));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(ToStdString(button->text()), Lengthened("OK"));
  EXPECT_EQ(dialog.ItemText(kIdOk), "OK");
  dialog.SetTitle("About Corvane");
  EXPECT_EQ(ToStdString(dialog.FormWidget()->windowTitle()),
            Lengthened("About Corvane"));
  EXPECT_EQ(dialog.Title(), "About Corvane");
  BackToEnglish();
}

TEST(TranslatedDialogs, NothingIsCutWhenEveryTextIsLonger) {
  TestUi();
  ScratchFolder folder("corvane-pseudo");
  WritePseudoCatalog(folder);
  UseLanguage(folder.path(), "xx");
  ExpectNothingCut();
  BackToEnglish();
}

// The catalogs of the build, each language in turn.
TEST(TranslatedDialogs, NothingIsCutInAnyLanguageOfTheBuild) {
  TestUi();
  const std::string folder = CORVANE_BUILD_LOCALE_DIR;
  std::vector<std::string> languages;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name[0] != '.') languages.push_back(name);
    }
    ::closedir(dir);
  }
  if (languages.empty()) GTEST_SKIP() << "no catalog in " << folder;
  for (const std::string& language : languages) {
    SCOPED_TRACE(language);
    UseLanguage(folder, language);
    ExpectNothingCut();
  }
  BackToEnglish();
}

}  // namespace
}  // namespace corvane
