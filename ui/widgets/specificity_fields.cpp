/*
 * Builds the specificity panel's widgets in a grid and turns their state into SpecificitySettings
 * on request. The constructor wires every user change to edited and routes the box and the source
 * choice through updateEnabled, so the dependent fields follow them. The genome path lives only in
 * genome_ and is set only by chooseGenomeFile; settings() reports it only while the source combo
 * is on the genome entry.
 */
#include "ui/widgets/specificity_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "ui/dialogs/user_dialogs.h"
#include "ui/widgets/qt_text.h"

namespace quillon::ui {
namespace {

// Indexes into the source combo; they must match the order of addItems in the constructor.
constexpr int kOnTarget = 0;
constexpr int kOnGenome = 1;

}  // namespace

SpecificityFields::SpecificityFields(const LocalizedTexts& texts, UserDialogs& dialogs,
                                     QWidget* parent)
    : QWidget(parent), texts_(texts), dialogs_(dialogs) {
  const auto text = [&texts](const char* key) { return qt(texts.Mulltilinguisme(key)); };
  setToolTip(text("HSpecificity"));
  checkBox = new QCheckBox(text("LCheckSpecificity"), this);
  source = new QComboBox(this);
  source->addItems({text("TSpecificityTarget"), text("TSpecificityGenome")});
  chooseGenome = new QPushButton(text("BChooseGenome"), this);
  genomeName = new QLabel(text("TNoGenomeChosen"), this);
  specificOnly = new QCheckBox(text("LSpecificOnly"), this);
  siteScore = new QLineEdit(this);
  // Up to three digits, or empty: an empty field leaves siteScoreLimit unset in settings(), so the
  // placeholder's default score applies.
  siteScore->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), this));
  siteScore->setAlignment(Qt::AlignRight);
  siteScore->setFixedWidth(40);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(checkBox, 0, 0, 1, 3);
  grid->addWidget(source, 1, 0);
  grid->addWidget(chooseGenome, 1, 1);
  grid->addWidget(genomeName, 1, 2);
  grid->addWidget(specificOnly, 2, 0, 1, 3);
  auto* scoreLabel = new QLabel(text("LOffTargetScore"), this);
  grid->addWidget(scoreLabel, 3, 0, 1, 2);
  grid->addWidget(siteScore, 3, 2, Qt::AlignLeft);
  // Only the genome name's column stretches, so a long file name takes the spare width.
  grid->setColumnStretch(2, 1);

  connect(checkBox, &QCheckBox::toggled, this, &SpecificityFields::updateEnabled);
  // activated fires only on a user choice, not on the setCurrentIndex calls in chooseGenomeFile,
  // so choosing a file does not re-enter this handler.
  connect(source, &QComboBox::activated, this, [this](int index) {
    // A genome file chosen once stays chosen; the first time it is asked for at once.
    if (index == kOnGenome && genome_.isEmpty()) chooseGenomeFile();
    updateEnabled();
  });
  connect(chooseGenome, &QPushButton::clicked, this, &SpecificityFields::chooseGenomeFile);
  connect(checkBox, &QCheckBox::toggled, this, &SpecificityFields::edited);
  connect(source, &QComboBox::currentIndexChanged, this, &SpecificityFields::edited);
  connect(specificOnly, &QCheckBox::toggled, this, &SpecificityFields::edited);
  connect(siteScore, &QLineEdit::textEdited, this, &SpecificityFields::edited);
  // Sets the starting enabled state, since no toggle has fired yet.
  updateEnabled();
}

void SpecificityFields::chooseGenomeFile() {
  // The dialog opens in the folder of the previously chosen genome.
  const std::optional<QString> chosen = dialogs_.chooseFileToOpen(
      this, qt(texts_.Mulltilinguisme("TChooseGenome")), QFileInfo(genome_).path(),
      tr("Sequences (*.fasta *.fa *.fas *.fna *.gb *.gbk *.embl *.gz);;All files (*)"));
  if (chosen) {
    genome_ = *chosen;
    genomeName->setText(QFileInfo(genome_).fileName());
    genomeName->setToolTip(genome_);
    source->setCurrentIndex(kOnGenome);
    // A new file with the source already on the genome changes no index, so edited is sent here;
    // when the index did change, edited is emitted twice.
    emit edited();
  } else if (genome_.isEmpty()) {
    source->setCurrentIndex(kOnTarget);
  }
  updateEnabled();
}

void SpecificityFields::updateEnabled() {
  const bool on = checkBox->isChecked();
  const bool onGenome = source->currentIndex() == kOnGenome;
  for (QWidget* field : std::initializer_list<QWidget*>{source, specificOnly, siteScore}) {
    field->setEnabled(on);
  }
  // The file button and name matter only for the genome source, so they need both conditions.
  chooseGenome->setEnabled(on && onGenome);
  genomeName->setEnabled(on && onGenome);
}

void SpecificityFields::setDefaultSiteScore(std::int64_t score) {
  siteScore->setPlaceholderText(QString::number(score));
}

SpecificitySettings SpecificityFields::settings() const {
  SpecificitySettings settings;
  settings.check = checkBox->isChecked();
  // A chosen file is kept when the user switches back to the target, but is reported only while
  // the genome entry is selected.
  if (source->currentIndex() == kOnGenome) settings.genome = genome_.toStdString();
  settings.specificOnly = specificOnly->isChecked();
  // The validator allows at most three digits, so the limit read here is from 0 to 999.
  if (!siteScore->text().isEmpty()) settings.siteScoreLimit = siteScore->text().toLongLong();
  return settings;
}

}  // namespace quillon::ui
