#pragma once
// A group of check boxes in columns with All and None below, as the selection dialogs show
// their marks. All and None leave a disabled box as it is: a mark the dialog keeps but does not
// let the user change stays what it was.
#include <QGroupBox>
#include <QString>
#include <array>
#include <cstddef>
#include <vector>

class QCheckBox;
class QPushButton;

class MarkGrid : public QGroupBox {
    Q_OBJECT
public:
    // Marks in columns of this many.
    static constexpr int Rows = 10;

    // `count` boxes named <prefix>0, <prefix>1, …; the buttons <prefix>All and <prefix>None, the
    // group <prefix>Group. The dialog gives the boxes their texts.
    MarkGrid(QWidget* parent, const QString& prefix, int count);

    int count() const { return static_cast<int>(m_boxes.size()); }
    QCheckBox* box(int i) const { return m_boxes[static_cast<std::size_t>(i)]; }

    // Checks or clears every enabled box.
    void markAll(bool checked);

    // The first count() of the marks are shown and taken; the rest of the array is left alone.
    template <std::size_t M>
    void showMarks(const std::array<bool, M>& marks) {
        for (std::size_t i = 0; i < m_boxes.size() && i < M; ++i)
            setBox(i, marks[i]);
    }
    template <std::size_t M>
    void takeMarks(std::array<bool, M>& marks) const {
        for (std::size_t i = 0; i < m_boxes.size() && i < M; ++i)
            marks[i] = isBoxChecked(i);
    }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void setBox(std::size_t i, bool checked);
    bool isBoxChecked(std::size_t i) const;

    std::vector<QCheckBox*> m_boxes;
    QPushButton* m_all;
    QPushButton* m_none;
};
