/*
 * Builds the about box as one centred column of labels above a button row. Both the link and the
 * check-for-updates button end in openAddress with the same project page address, which goes
 * through openInBrowser and the UrlOpener given to the constructor. When the opener reports
 * failure, a localized message containing the address is shown. The dialog holds references to the
 * texts, dialogs and opener, so these must outlive it.
 */
#include "ui/dialogs/about_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "engine/app_links.h"
#include "engine/app_version.h"
#include "ui/app/url_opener.h"
#include "ui/dialogs/user_dialogs.h"

namespace quillon::ui {
namespace {

QString qText(const LocalizedTexts& texts, const char* key) {
  return QString::fromStdString(texts.Mulltilinguisme(key));
}

// Built from pointer and size because a string_view need not end in a null character.
QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* wrappedLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignHCenter);
  return label;
}

}  // namespace

void openInBrowser(const LocalizedTexts& texts, UserDialogs& dialogs, UrlOpener& opener,
                   const QString& url, QWidget* over) {
  if (opener.openUrl(QUrl(url))) return;
  // Every "##URL##" in the localized message is replaced by the address, so the user can copy it.
  dialogs.tell(over, qText(texts, "TBrowserNotOpened").replace("##URL##", url));
}

AboutDialog::AboutDialog(const LocalizedTexts& texts, UserDialogs& dialogs, UrlOpener& opener,
                         QWidget* parent)
    : QDialog(parent), texts_(texts), dialogs_(dialogs), opener_(opener) {
  setObjectName("AboutDialog");
  setWindowTitle(qText(texts, "TApropos"));

  auto* icon = new QLabel(this);
  // Falls back to the style's information icon at 48 pixels when the application has no window
  // icon; otherwise the application icon at 64.
  icon->setPixmap(QApplication::windowIcon().isNull()
                      ? style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48)
                      : QApplication::windowIcon().pixmap(64));
  icon->setAlignment(Qt::AlignHCenter);

  auto* name = new QLabel("Quillon", this);
  name->setObjectName("AboutName");
  QFont big = name->font();
  big.setPointSizeF(big.pointSizeF() * 1.8);
  big.setBold(true);
  name->setFont(big);
  name->setAlignment(Qt::AlignHCenter);

  version_ = new QLabel(versionLine(), this);
  version_->setObjectName("AboutVersion");
  version_->setAlignment(Qt::AlignHCenter);
  // Selectable, so the version can be copied into a message.
  version_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* purpose = wrappedLabel(qText(texts, "TShortDescription"), this);
  purpose->setObjectName("AboutPurpose");
  auto* licence = wrappedLabel(qText(texts, "TLicenceLine"), this);
  licence->setObjectName("AboutLicence");

  // The link is drawn as a link, but the click comes here: the opener is the one way out.
  const QString page = fromView(kProjectPageUrl);
  // The same escaped address fills both %1, as the link target and as its visible text.
  auto* link = new QLabel(QString("<a href=\"%1\">%1</a>").arg(page.toHtmlEscaped()), this);
  link->setObjectName("AboutLink");
  link->setAlignment(Qt::AlignHCenter);
  link->setTextFormat(Qt::RichText);
  link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  // Off, so the label never opens the address itself; linkActivated reaches openProjectPage, which
  // ignores the clicked address and opens the project page.
  link->setOpenExternalLinks(false);
  connect(link, &QLabel::linkActivated, this, &AboutDialog::openProjectPage);

  auto* note = wrappedLabel(qText(texts, "TNoNetworkNote"), this);
  QFont small = note->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  note->setFont(small);
  // A quieter colour than the text, from the palette so that dark themes stay readable.
  QPalette quiet = note->palette();
  const QColor text = quiet.color(QPalette::WindowText);
  const QColor back = quiet.color(QPalette::Window);
  // Each channel is three fifths text and two fifths background: black text on a white window
  // gives (0*3 + 255*2)/5 = 102, a mid grey.
  quiet.setColor(QPalette::WindowText, QColor((text.red() * 3 + back.red() * 2) / 5,
                                              (text.green() * 3 + back.green() * 2) / 5,
                                              (text.blue() * 3 + back.blue() * 2) / 5));
  note->setPalette(quiet);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* updates =
      buttons->addButton(qText(texts, "TCheckForUpdates"), QDialogButtonBox::ActionRole);
  updates->setObjectName("CheckForUpdatesButton");
  // Without this the update button could take Enter; Close stays the default.
  updates->setAutoDefault(false);
  QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
  close->setText(qText(texts, "BClose"));
  close->setDefault(true);
  connect(updates, &QPushButton::clicked, this, &AboutDialog::checkForUpdates);
  // Close has the reject role, so this makes it close the dialog; the update button's action role
  // emits neither accepted nor rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(28, 24, 28, 18);
  layout->setSpacing(8);
  layout->addWidget(icon);
  layout->addWidget(name);
  layout->addWidget(version_);
  layout->addSpacing(6);
  layout->addWidget(purpose);
  layout->addWidget(licence);
  layout->addWidget(link);
  layout->addSpacing(6);
  layout->addWidget(note);
  layout->addSpacing(8);
  layout->addWidget(buttons);
  setMinimumWidth(420);
  setSizeGripEnabled(false);
}

QString AboutDialog::versionLine() const {
  // The localized caption, a space, then the version number.
  return qText(texts_, "TVersion") + " " + QString::fromStdString(getAppVersionNumber());
}

// The application has no update service of its own: the project's page lists the releases.
void AboutDialog::checkForUpdates() { openAddress(fromView(kProjectPageUrl)); }

void AboutDialog::openProjectPage() { openAddress(fromView(kProjectPageUrl)); }

void AboutDialog::openAddress(const QString& url) {
  openInBrowser(texts_, dialogs_, opener_, url, this);
}

}  // namespace quillon::ui
