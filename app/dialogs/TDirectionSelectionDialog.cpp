#include "TDirectionSelectionDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "DirectionList.h"
#include "FixedText.h"
#include "MarkGrid.h"
#include "QtText.h"
#include "TransitTexts.h"

TDirectionSelectionDialog::TDirectionSelectionDialog(QWidget* parent, Kind kind, const TDirectionFilter& selection)
    : TMyDialog(parent), m_kind(kind), m_selection(selection),
      m_promissors(new MarkGrid(this, QStringLiteral("promissor"), PromissorMarkCount)),
      m_significators(new MarkGrid(this, QStringLiteral("significator"), SignificatorMarkCount)),
      m_aspects(new MarkGrid(this, QStringLiteral("aspect"), AspectCount)), m_filter(new QLineEdit(this)),
      m_dispmode(new QComboBox(this)) {
    m_promissors->showMarks(selection.promissors);
    m_significators->showMarks(selection.significators);
    m_aspects->showMarks(selection.aspects);
    m_filter->setObjectName(QStringLiteral("filter"));
    m_dispmode->setObjectName(QStringLiteral("dispmode"));
    m_filter->setMaxLength(FilterTextSize - 1);
    m_filter->setText(fromCp1250(fixedText(selection.filter)));
    for (int i = 0; i < DirectionDisplayModeCount; ++i)
        m_dispmode->addItem(QString());
    // A mode this program does not know lists by date; it is kept unless the user picks one.
    m_dispmode->setCurrentIndex(selection.dispmode < DirectionDisplayModeCount ? selection.dispmode : 0);

    // The Part of Fortune is no body to progress: its mark of the secondary selection is kept
    // as it is.
    if (kind == Kind::Secondary)
        m_promissors->box(PromissorMarkFortune)->setEnabled(false);
    auto* marks = new QHBoxLayout;
    marks->addWidget(m_promissors);
    marks->addWidget(m_significators);
    marks->addWidget(m_aspects);

    auto* list = new QGridLayout;
    auto* filterLabel = new QLabel(this);
    filterLabel->setObjectName(QStringLiteral("filterLabel"));
    filterLabel->setBuddy(m_filter);
    auto* dispmodeLabel = new QLabel(this);
    dispmodeLabel->setObjectName(QStringLiteral("dispmodeLabel"));
    dispmodeLabel->setBuddy(m_dispmode);
    auto* filterHelp = new QLabel(this);
    filterHelp->setObjectName(QStringLiteral("filterHelp"));
    filterHelp->setWordWrap(true);
    list->addWidget(filterLabel, 0, 0);
    list->addWidget(m_filter, 0, 1);
    list->addWidget(filterHelp, 1, 1);
    list->addWidget(dispmodeLabel, 2, 0);
    list->addWidget(m_dispmode, 2, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &TDirectionSelectionDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(marks);
    layout->addLayout(list);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    retranslate();
}

void TDirectionSelectionDialog::retranslate() {
    setWindowTitle(m_kind == Kind::Primary ? tr("Primary Directions Selection") : tr("Secondary Directions Selection"));
    m_promissors->setTitle(m_kind == Kind::Primary ? tr(" Promissors ") : tr(" Progressed bodies "));
    m_significators->setTitle(tr(" Significators "));
    m_aspects->setTitle(tr(" Aspects "));
    for (int i = 0; i < m_promissors->count(); ++i)
        m_promissors->box(i)->setText(promissorMarkName(i));
    for (int i = 0; i < m_significators->count(); ++i)
        m_significators->box(i)->setText(significatorMarkName(i));
    for (int i = 0; i < m_aspects->count(); ++i)
        m_aspects->box(i)->setText(transitAspectName(i));
    findChild<QLabel*>(QStringLiteral("filterLabel"))->setText(tr("&Filter:"));
    findChild<QLabel*>(QStringLiteral("filterHelp"))
        ->setText(tr("Words a name starts with, all of them must match; \"mars/venus\" either, "
                     "\"sat>sun\" Saturn directed to the Sun, \"-moon\" leaves out."));
    findChild<QLabel*>(QStringLiteral("dispmodeLabel"))->setText(tr("&Display:"));
    m_dispmode->setItemText(DirectionsByDate, tr("By date"));
    m_dispmode->setItemText(DirectionsBySignificator, tr("By significator"));
    m_dispmode->setItemText(DirectionsByPromissor,
                            m_kind == Kind::Primary ? tr("By promissor") : tr("By progressed body"));
}

void TDirectionSelectionDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TMyDialog::changeEvent(event);
}

void TDirectionSelectionDialog::accept() {
    m_promissors->takeMarks(m_selection.promissors);
    m_significators->takeMarks(m_selection.significators);
    m_aspects->takeMarks(m_selection.aspects);
    setFixedText(m_selection.filter, toCp1250(m_filter->text().trimmed()));
    const int mode = m_dispmode->currentIndex();
    if (mode != (m_selection.dispmode < DirectionDisplayModeCount ? m_selection.dispmode : 0))
        m_selection.dispmode = static_cast<std::uint8_t>(mode);
    QDialog::accept();
}
