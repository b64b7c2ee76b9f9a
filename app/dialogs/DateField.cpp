#include "DateField.h"

#include <QPainter>
#include <QTextCharFormat>
#include <cmath>

#include "Ephemeris.h"
#include "JulianMoment.h"

namespace {

// The day number (counted from noon) of 15 October 1582, the first Gregorian day.
constexpr qint64 ReformDay = static_cast<qint64>(GregorianStartJD + 0.5);

QCalendar calendarOfDay(QDate day) {
    return QCalendar(day.toJulianDay() < ReformDay ? QCalendar::System::Julian : QCalendar::System::Gregorian);
}

bool isJulian(const QCalendar& calendar) {
    return !calendar.isGregorian();
}

}  // namespace

CalDate calDateOfDay(QDate day) {
    CalDate date;
    ClockTime time;
    // A day number counts from noon; the day begins half a day before.
    julianDayToCalendar(static_cast<double>(day.toJulianDay()) - 0.5, date, time);
    return date;
}

QDate dayOfCalDate(const CalDate& date) {
    const double start = calendarToJulianDay(date.year, date.month, date.day, 0.0, date.isGregorian());
    return QDate::fromJulianDay(std::llround(start + 0.5));
}

QString dayText(QDate day) {
    const CalDate date = calDateOfDay(day);
    return QString::asprintf("%04d-%02d-%02d", int(date.year), int(date.month), int(date.day));
}

ReformCalendarWidget::ReformCalendarWidget(QWidget* parent) : QCalendarWidget(parent) {
    connect(this, &QCalendarWidget::currentPageChanged, this, &ReformCalendarWidget::followPage);
}

void ReformCalendarWidget::showEvent(QShowEvent* event) {
    // The field hands its own calendar down, which may not be the one of the month it opens at.
    followPage(yearShown(), monthShown());
    QCalendarWidget::showEvent(event);
}

void ReformCalendarWidget::followPage(int year, int month) {
    if (m_following)
        return;
    // Months up to October 1582 are Julian ones; October's page is the Julian one, with the
    // days from the reform on named by the Gregorian calendar.
    const bool julian = !isGregorianByDate(year, month, 1);
    if (julian == isJulian(calendar()))
        return;
    m_following = true;
    setCalendar(QCalendar(julian ? QCalendar::System::Julian : QCalendar::System::Gregorian));
    // A new calendar turns to the selected day's month: back to the month asked for.
    setCurrentPage(year, month);
    m_following = false;
}

void ReformCalendarWidget::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
    QCalendarWidget::paintCell(painter, rect, date);
    if (isJulian(calendar()) == (date.toJulianDay() < ReformDay))
        return;
    // A day across the reform from the page's calendar is named in its own calendar: its
    // cell is painted over with the number that calendar gives it.
    const QCalendar own = calendarOfDay(date);
    const QCalendar::YearMonthDay parts = own.partsFromDate(date);
    const bool selected = date == selectedDate();
    const bool inMonth = parts.year == yearShown() && parts.month == monthShown();
    painter->save();
    painter->fillRect(rect.adjusted(1, 1, -1, -1),
                      palette().brush(QPalette::Active, selected ? QPalette::Highlight : QPalette::Base));
    QColor text = palette().color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text);
    if (!selected) {
        if (!inMonth)
            text = palette().color(QPalette::Disabled, QPalette::Text);
        else if (const QBrush fg = weekdayTextFormat(Qt::DayOfWeek(own.dayOfWeek(date))).foreground();
                 fg.style() != Qt::NoBrush)
            text = fg.color();
    }
    painter->setPen(text);
    painter->drawText(rect, Qt::AlignCenter, QString::number(parts.day));
    painter->restore();
}

DateField::DateField(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setCalendarWidget(new ReformCalendarWidget(this));
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setYearRange(1, MaxYear);
    connect(this, &QDateEdit::dateChanged, this, &DateField::followDay);
    followDay(date());
}

void DateField::setYearRange(int firstYear, int lastYear) {
    setDateRange(dayOfCalDate(civilDate(firstYear, 1, 1)), dayOfCalDate(civilDate(lastYear, 12, 31)));
}

void DateField::followDay(QDate day) {
    const QCalendar wanted = calendarOfDay(day);
    if (isJulian(wanted) != isJulian(calendar()))
        setCalendar(wanted);
}

QDate DateField::typedDay(const QString& text) const {
    // Read in both calendars: the one the date itself falls in is meant, so 1500-02-29 is
    // taken while a Gregorian day is shown, and 1582-10-10 is the Julian day the program reads.
    for (const QCalendar::System system : {QCalendar::System::Julian, QCalendar::System::Gregorian}) {
        const QCalendar calendar(system);
        const QDate day = QDate::fromString(text, displayFormat(), calendar);
        if (!day.isValid())
            continue;
        const QCalendar::YearMonthDay parts = calendar.partsFromDate(day);
        if (isGregorianByDate(parts.year, parts.month, parts.day) == calendar.isGregorian())
            return day;
    }
    return {};
}

QDateTime DateField::dateTimeFromText(const QString& text) const {
    const QDate day = typedDay(text);
    return day.isValid() ? QDateTime(day, QTime(0, 0)) : QDateEdit::dateTimeFromText(text);
}

QValidator::State DateField::validate(QString& text, int& pos) const {
    // A whole date is taken as the program reads it, also a day that only the other calendar
    // has (29 February 1500 while a Gregorian day is shown), which the base would cut to the 28th.
    const QDate day = typedDay(text);
    if (day.isValid() && day >= minimumDate() && day <= maximumDate())
        return QValidator::Acceptable;
    return QDateEdit::validate(text, pos);
}
