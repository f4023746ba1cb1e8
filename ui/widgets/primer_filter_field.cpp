/*
 * A search line for the primer list with a leading icon that opens a menu of two option groups.
 * One group picks which field to search; the other picks the full list or only matching primers.
 * Options are known by object names, which getFilterOption reads and SetFilterOption checks. The
 * scope group is visible only while matches exist. Typing, triggering an option, setting an option
 * and a forced scope change all end in announce, which emits filterChanged with the text, the
 * field and the scope.
 */
#include "ui/widgets/primer_filter_field.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QStyle>

#include "ui/widgets/qt_text.h"

namespace quillon::ui {
PrimerFilter::PrimerFilter(const LocalizedTexts& texts, QWidget* parent)
    : QLineEdit(parent),
      menu_(new QMenu(this)),
      fields_(new QActionGroup(this)),
      scopes_(new QActionGroup(this)) {
  // ExclusiveOptional allows no option to be checked, which getFilterOption reports as an empty
  // name and InitialiseMenus uses to uncheck both groups.
  fields_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  scopes_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  setClearButtonEnabled(true);
  setPlaceholderText(qt(texts.Mulltilinguisme("MFilterPrimerList")));
  QAction* title = menu_->addAction(qt(texts.Mulltilinguisme("MFilterPrimerList")));
  // Disabled, so the title acts as a heading that cannot be triggered.
  title->setEnabled(false);
  // The names are the options' fixed names, not their captions, so that a translated menu
  // still selects the same fields.
  const std::pair<const char*, const char*> fields[] = {{"MSearchEveryWhere", "Everywhere"},
                                                        {"MSearchSeq", "Sequences"},
                                                        {"MSearchID", "IDs"},
                                                        {"MSearchNames", "Names"},
                                                        {"MSearchOwners", "Owners"},
                                                        {"MSearchComments", "commentaires"}};
  for (const auto& [key, name] : fields)
    addOption(qt(texts.Mulltilinguisme(key)), QString::fromLatin1(name), fields_);
  scopeSeparator_ = menu_->addSeparator();
  addOption(qt(texts.Mulltilinguisme("TSearchInFullList")), QStringLiteral("List"), scopes_);
  addOption(qt(texts.Mulltilinguisme("TSearchOnlyMatchingPrimers")), QStringLiteral("Matches"),
            scopes_);
  // The scope options start hidden, since there are no matches yet.
  SetSearchMatches(false);

  QAction* search = addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                              QLineEdit::LeadingPosition);
  connect(search, &QAction::triggered, this,
          [this] { menu_->popup(mapToGlobal(QPoint(0, height()))); });
  connect(this, &QLineEdit::textChanged, this, &PrimerFilter::announce);
}

QAction* PrimerFilter::addOption(const QString& label, const QString& name, QActionGroup* group) {
  // The indent sets the options apart from the title.
  QAction* option = menu_->addAction(QStringLiteral("    ") + label);
  option->setObjectName(name);
  option->setCheckable(true);
  group->addAction(option);
  connect(option, &QAction::triggered, this, &PrimerFilter::announce);
  return option;
}

QString PrimerFilter::getFilterOption(int key) const {
  // Any key other than the two group keys gives an empty name.
  const QActionGroup* group = key == kFieldKey ? fields_ : key == kScopeKey ? scopes_ : nullptr;
  if (!group || !group->checkedAction()) return {};
  return group->checkedAction()->objectName();
}

void PrimerFilter::SetFilterOption(const QString& name, int key) {
  QActionGroup* group = key == kFieldKey ? fields_ : key == kScopeKey ? scopes_ : nullptr;
  if (!group) return;
  // A name that no option has checks nothing, yet the filter is still announced.
  for (QAction* option : group->actions())
    if (option->objectName() == name) option->setChecked(true);
  announce();
}

PrimerSearchField PrimerFilter::searchField() const {
  // With no field checked, an empty name goes to PrimerSearchFieldNamed.
  return PrimerSearchFieldNamed(getFilterOption(kFieldKey).toStdString());
}

bool PrimerFilter::searchOnlyMatches() const {
  // While the scope group is hidden the search never counts as limited to matches.
  return scopes_->isVisible() && getFilterOption(kScopeKey) == QStringLiteral("Matches");
}

void PrimerFilter::SetSearchMatches(bool matchesExist) {
  // The separator is shown and hidden with the scope options.
  scopeSeparator_->setVisible(matchesExist);
  scopes_->setVisible(matchesExist);
  if (!matchesExist && getFilterOption(kScopeKey) == QStringLiteral("Matches")) {
    // The matches are gone: searching only among them would show nothing.
    scopes_->actions().first()->setChecked(true);
    announce();
  }
}

void PrimerFilter::InitialiseMenus(bool clear) {
  for (QActionGroup* group : {fields_, scopes_})
    if (QAction* checked = group->checkedAction()) checked->setChecked(false);
  SetSearchMatches(false);
  if (clear) {
    // Blocking signals keeps textChanged, and so announce, from firing for the cleared text.
    const QSignalBlocker blocker(this);
    QLineEdit::clear();
  }
}

void PrimerFilter::announce() { emit filterChanged(text(), searchField(), searchOnlyMatches()); }

}  // namespace quillon::ui
