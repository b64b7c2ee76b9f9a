#include "MarkGrid.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

MarkGrid::MarkGrid(QWidget* parent, const QString& prefix, int count)
    : QGroupBox(parent), m_all(new QPushButton(this)), m_none(new QPushButton(this)) {
    setObjectName(prefix + QStringLiteral("Group"));
    auto* grid = new QGridLayout(this);
    m_boxes.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto* box = new QCheckBox(this);
        box->setObjectName(prefix + QString::number(i));
        m_boxes.push_back(box);
        grid->addWidget(box, i % Rows, i / Rows);
    }
    m_all->setObjectName(prefix + QStringLiteral("All"));
    m_none->setObjectName(prefix + QStringLiteral("None"));
    // Enter confirms the dialog, not a button of the grid.
    m_all->setAutoDefault(false);
    m_none->setAutoDefault(false);
    connect(m_all, &QPushButton::clicked, this, [this] { markAll(true); });
    connect(m_none, &QPushButton::clicked, this, [this] { markAll(false); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_all);
    buttons->addWidget(m_none);
    buttons->addStretch(1);
    grid->addLayout(buttons, Rows, 0, 1, 2);
    grid->setRowStretch(Rows - 1, 1);
    retranslate();
}

void MarkGrid::markAll(bool checked) {
    for (QCheckBox* b : m_boxes)
        if (b->isEnabled())
            b->setChecked(checked);
}

void MarkGrid::setBox(std::size_t i, bool checked) { m_boxes[i]->setChecked(checked); }

bool MarkGrid::isBoxChecked(std::size_t i) const { return m_boxes[i]->isChecked(); }

void MarkGrid::retranslate() {
    m_all->setText(tr("All"));
    m_none->setText(tr("None"));
}

void MarkGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QGroupBox::changeEvent(event);
}
