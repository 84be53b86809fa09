/*
 * Keeps the reason why a transfer failed until the calling command collects it, and works out that
 * reason from compared byte arrays. noteReading covers readings taken before a write or load,
 * noteReadBack the comparison afterwards; both store through noteTransferCheck.
 */
#include "link/TransferCheck.h"

namespace orvane::link {

namespace {
// One note for the whole program: a new one replaces the old, and taking it leaves the slot empty.
std::optional<TransferCheck> g_note;
}

void noteTransferCheck(const TransferCheck &check) { g_note = check; }

std::optional<TransferCheck> takeTransferCheck()
{
    std::optional<TransferCheck> note;
    note.swap(g_note);
    return note;
}

void noteReading(ReadCheck read, bool download)
{
    if (read == ReadCheck::Differs || read == ReadCheck::OutOfStep)
        noteTransferCheck({CheckFault::Inconsistent, {}, download, read == ReadCheck::OutOfStep});
}

int firstDifference(const platform::SerialBytes &a, const platform::SerialBytes &b, int from, int to)
{
    for (int i = from; i <= to; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The length tests come first, so no element past an end is read.
        if (at >= a.size() || at >= b.size() || a[at] != b[at])
            return i;
    }
    return -1;
}

void noteReadBack(const ReadBack &readBack, const std::vector<const platform::SerialBytes *> &sent,
                  const std::vector<int> &lastIndex, const ParameterOwner &owner)
{
    if (readBack.outcome == ReadCheck::TimedOut || readBack.outcome == ReadCheck::OutOfStep) {
        noteTransferCheck({CheckFault::NotReadBack, {}, true});
        return;
    }
    TransferCheck check{CheckFault::Differs, {}, true};
    // Both loops stop at the first difference that has an owner. Where owner returns an empty code
    // the search goes on, and the note stays without a parameter if none is found. Element 0 is
    // not compared, and lastIndex needs an entry for each block visited.
    for (std::size_t b = 0; b < sent.size() && b < readBack.arrays.size() && check.parameter.empty(); ++b) {
        const platform::SerialBytes &back = readBack.arrays[b];
        for (int i = 1; i <= lastIndex.at(b) && check.parameter.empty(); ++i) {
            const auto at = static_cast<std::size_t>(i);
            if (at >= sent[b]->size() || at >= back.size() || (*sent[b])[at] == back[at])
                continue;
            check.parameter = owner(static_cast<int>(b) + 1, i, (*sent[b])[at], back[at]);
        }
    }
    noteTransferCheck(check);
}

} // namespace orvane::link
