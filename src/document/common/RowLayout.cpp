/*
 * Stacks rows of controls down a page from a running top.
 */
#include "document/common/RowLayout.h"

namespace orvane::document {

int stackRows(forms::Control &page, int top, int pitch, const std::vector<Row> &rows)
{
    int rowTop = top;
    for (const Row &row : rows) {
        for (const RowPart &part : row.parts) {
            part.control->setContainer(&page);
            part.control->Move(part.left, rowTop + part.top, part.width, part.height);
        }
        // From top 100 with pitch 300, a two-pitch row puts the next at 700.
        rowTop += pitch * row.pitches;
    }
    return rowTop;
}

} // namespace orvane::document
