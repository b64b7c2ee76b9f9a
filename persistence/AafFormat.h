#pragma once
// AAF, the astrological exchange format of the 1990s: a text file of records, each a "#A93:"
// line (name, first name, sex, day.month.year with an optional calendar letter G/g or J/j,
// hour:minute or "*" for unknown, place, country) followed by other lines ("chunks"): "#B93:"
// (Julian day in UT or "*", latitude "49n05", longitude "8e11", zone "1he", "8hw00", "5hW30" or
// an offset to the second "0e21:48", "00E00", summer time 0, 1, 2 or "m"/"L" for local mean
// time), "#ZNAM:", "#COM:", "#SRC:" and so on; a line that does not begin with "#" continues the
// chunk before it, and "#:" lines are comments. "*" is an unknown field.
// Reading keeps the annotation chunks in the chart's notes: the text of "#COM:" as it is, every
// other chunk as its own line ("#SRC:1*,Standesamt"); the computed chunks (#LPOS, #BPOS, #ZPOS,
// #GVAL, #HPOS, #ASP) are left out, as the program computes the chart itself. A zone written with
// digits is that offset; the longitude's mean time only for "*" (or "lmt") with "m"/"L". A zone
// of 0 hours in the AAF forms without summer time is read as Greenwich time. Writing turns that
// back: the notes' chunk lines become chunks again and the rest "#COM:" chunks; the marks an
// import put in the notes (time unknown, summer time) become the "*" time and the summer field;
// and a "#ZDKTXT:" chunk carries name, town or notes exactly where the readable fields cannot.
#include <functional>
#include <string>
#include <string_view>

#include "ExchangeRecord.h"

// Where a reader hands what it read, record by record in file order.
struct ExchangeSink {
    std::function<void(ExchangeRecord&&)> record;
    std::function<void(RecordIssue&&)> refused;
};

// Reads the records of an AAF file. Texts are read as ExchangeText.h describes.
void readAaf(std::string_view bytes, const ExchangeSink& sink);

// One chart as an AAF record (UTF-8, lines ending in LF): #A93, #B93 and the notes. The Julian
// day is written to the millionth of a day, times and positions to the whole second.
std::string aafRecord(const RadixData& radix);
