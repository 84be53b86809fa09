#pragma once

#include <vector>

#include "forms/Control.h"

namespace orvane::document {

// One control of a row and its place, in twips: left within the page, top within the row.
struct RowPart {
    forms::Control *control;
    int left;
    int top;
    int width;
    int height;
};

// The controls of one parameter row. A row whose list runs across the page below its label
// takes more than one pitch.
struct Row {
    std::vector<RowPart> parts;
    int pitches = 1;
};

// Puts the rows into the page one below the other, in the given order: the first row at top,
// each next one a fixed pitch further down. Each control is moved into the page and placed at
// its row's top plus its own offset. Returns the top of the place after the last row.
int stackRows(forms::Control &page, int top, int pitch, const std::vector<Row> &rows);

} // namespace orvane::document
