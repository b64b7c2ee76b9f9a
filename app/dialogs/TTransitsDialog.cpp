#include "TTransitsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

#include "ErrorReporter.h"
#include "FixedText.h"
#include "MarkGrid.h"
#include "OptionFields.h"
#include "QtText.h"
#include "TransitList.h"
#include "TransitTexts.h"

namespace {

// The orbs are kept in tenths of a degree, as the options file writes them.
constexpr double OrbTenths = 10.0;

// The first marks as check boxes named by `name` (the selection may keep marks that are not searched).
template <std::size_t M>
MarkGrid* markGroup(QWidget* parent, const QString& title, const char* prefix, int count,
                    const std::array<bool, M>& marks, QString (*name)(int)) {
    auto* group = new MarkGrid(parent, QLatin1String(prefix), count);
    group->setTitle(title);
    for (int i = 0; i < count; ++i)
        group->box(i)->setText(name(i));
    group->showMarks(marks);
    return group;
}

QString orbText(double value) { return QString::asprintf("%.1f", value); }

constexpr std::array<const char*, SpeedBodyCount> OrbBodies = {
    QT_TRANSLATE_NOOP("TTransitsDialog", "Sun"),     QT_TRANSLATE_NOOP("TTransitsDialog", "Moon"),
    QT_TRANSLATE_NOOP("TTransitsDialog", "Mercury"), QT_TRANSLATE_NOOP("TTransitsDialog", "Venus"),
    QT_TRANSLATE_NOOP("TTransitsDialog", "Mars"),    QT_TRANSLATE_NOOP("TTransitsDialog", "Jupiter"),
    QT_TRANSLATE_NOOP("TTransitsDialog", "Saturn"),  QT_TRANSLATE_NOOP("TTransitsDialog", "Uranus"),
    QT_TRANSLATE_NOOP("TTransitsDialog", "Neptune"), QT_TRANSLATE_NOOP("TTransitsDialog", "Pluto"),
};

}  // namespace

TTransitsDialog::Selection TTransitsDialog::Selection::of(const TOptions& options) {
    return {options.transits, options.transitfw, options.transitbw};
}

void TTransitsDialog::Selection::applyTo(TOptions& options) const {
    options.transits = transits;
    options.transitfw = transitfw;
    options.transitbw = transitbw;
}

TTransitsDialog::TTransitsDialog(QWidget* parent, const ErrorReporter& errors, const Selection& selection)
    : TMyDialog(parent), m_selection(selection), m_errors(errors) {
    setWindowTitle(tr("Transits"));
    const TDirectionFilter& f = m_selection.transits;
    static_assert(BodyCount <= PromissorMarkCount);
    m_transiting = markGroup(this, tr("&Transiting bodies"), "transiting", BodyCount, f.promissors, &promissorMarkName);
    m_natal = markGroup(this, tr("&Natal points"), "natal", SignificatorMarkCount, f.significators, &significatorMarkName);
    m_aspects = markGroup(this, tr("&Aspects"), "aspect", AspectCount, f.aspects, &transitAspectName);

    auto* listGroup = new QGroupBox(tr("List"), this);
    auto* list = new QGridLayout(listGroup);
    m_filter = new QLineEdit(listGroup);
    m_filter->setObjectName(QStringLiteral("filter"));
    m_filter->setMaxLength(FilterTextSize - 1);
    m_filter->setText(fromCp1250(fixedText(f.filter)));
    m_filter->setPlaceholderText(tr("everything"));
    m_filter->setToolTip(tr("Names to list, such as: saturn   sat>sun   mars/venus   -moon\n"
                            "A word finds the names starting with it; a/b either of them; "
                            "left of > the transiting body, right of it the natal point; "
                            "a minus leaves out what it finds."));
    auto* filterLabel = new QLabel(tr("&Filter:"), listGroup);
    filterLabel->setBuddy(m_filter);
    list->addWidget(filterLabel, 0, 0);
    list->addWidget(m_filter, 0, 1);
    m_dispmode = new QComboBox(listGroup);
    m_dispmode->setObjectName(QStringLiteral("dispmode"));
    m_dispmode->addItems({tr("By date"), tr("Grouped by natal point"), tr("Grouped by transiting body")});
    m_dispmode->setCurrentIndex(f.dispmode <= TransitsByTransiting ? int(f.dispmode) : int(TransitsByDate));
    auto* modeLabel = new QLabel(tr("&Display:"), listGroup);
    modeLabel->setBuddy(m_dispmode);
    list->addWidget(modeLabel, 1, 0);
    list->addWidget(m_dispmode, 1, 1);
    list->setRowStretch(2, 1);

    auto* orbGroup = new QGroupBox(tr("Orbs of the transits (degrees)"), this);
    auto* orbs = new QGridLayout(orbGroup);
    orbs->addWidget(new QLabel(tr("before\nexact"), orbGroup), 0, 1, Qt::AlignHCenter);
    orbs->addWidget(new QLabel(tr("after\nexact"), orbGroup), 0, 2, Qt::AlignHCenter);
    for (int b = 0; b < SpeedBodyCount; ++b) {
        const auto i = static_cast<std::size_t>(b);
        m_before[i] = decimalField(orbGroup, QStringLiteral("before%1").arg(b));
        m_after[i] = decimalField(orbGroup, QStringLiteral("after%1").arg(b));
        m_before[i]->setText(orbText(m_selection.transitfw[i]));
        m_after[i]->setText(orbText(m_selection.transitbw[i]));
        auto* label = new QLabel(tr(OrbBodies[i]), orbGroup);
        label->setBuddy(m_before[i]);
        orbs->addWidget(label, b + 1, 0);
        orbs->addWidget(m_before[i], b + 1, 1);
        orbs->addWidget(m_after[i], b + 1, 2);
    }
    auto* orbNote = new QLabel(tr("Where both are 0 the aspect's orb\nof the Orbises dialog applies."), orbGroup);
    orbs->addWidget(orbNote, SpeedBodyCount + 1, 0, 1, 3);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TTransitsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* right = new QVBoxLayout;
    right->addWidget(m_aspects);
    right->addWidget(listGroup);
    auto* top = new QHBoxLayout;
    top->addWidget(m_transiting);
    top->addWidget(m_natal);
    top->addLayout(right);
    top->addWidget(orbGroup);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_transiting->box(0)->setFocus();
}

void TTransitsDialog::accept() {
    Selection edited = m_selection;
    TDirectionFilter& f = edited.transits;
    m_transiting->takeMarks(f.promissors);
    m_natal->takeMarks(f.significators);
    m_aspects->takeMarks(f.aspects);
    toCp1250Field(m_filter->text().trimmed(), f.filter.data(), f.filter.size());
    f.dispmode = static_cast<std::uint8_t>(m_dispmode->currentIndex());
    for (std::size_t b = 0; b < m_before.size(); ++b)
        for (auto [field, target] : {std::pair{m_before[b], &edited.transitfw[b]}, std::pair{m_after[b], &edited.transitbw[b]}}) {
            const std::optional<double> value = decimalValue(field);
            const bool tenths = value && std::fabs(*value * OrbTenths - std::round(*value * OrbTenths)) < 1e-6;
            if (!value || *value > MaxTransitOrb || !tenths) {
                m_errors.error(this, tr("Enter an orb from 0 to %1 degrees with at most one decimal, such as 2.5.")
                                         .arg(orbText(MaxTransitOrb)));
                field->setFocus();
                field->selectAll();
                return;
            }
            *target = std::round(*value * OrbTenths) / OrbTenths;
        }
    m_selection = edited;
    QDialog::accept();
}
