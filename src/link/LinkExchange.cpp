/*
 * Runs command exchanges with the drive over a serial port and checks that answers stay aligned
 * with what was asked. LinkExchange sends header, data frame and ACK in turn, going on only when
 * WaitForBytes has seen enough bytes. Given a StepWatch, it settles the line first and counts what
 * each wait took; readInStep wraps a whole reading this way and gives one verdict. A Deadline
 * decides whether waits share one start or have their own.
 */
#include "link/LinkExchange.h"

#include <algorithm>

#include "forms/Services.h"

namespace orvane::link {

namespace {
std::int64_t clockNow() { return forms::services().clock->msecs(); }

void sendFrame(platform::SerialPort &port, const char *what, const Bytes &bytes)
{
    qCDebug(lcLink, "sent %s: %s", what, hexBytes(bytes).c_str());
    port.Output(bytes);
}

platform::SerialInput readAnswer(platform::SerialPort &port, const char *what)
{
    // The input is taken whether or not logging is on, since callers rely on this to clear the
    // receive buffer.
    platform::SerialInput input = port.Input();
    if (lcLink().isDebugEnabled())
        qCDebug(lcLink, "read %s: %s", what, hexBytes(platform::bytesOf(input)).c_str());
    return input;
}
} // namespace

Deadline::Deadline(int timeoutSeconds, bool perCall, std::int64_t callStart)
    : m_timeoutSeconds(timeoutSeconds), m_perCall(perCall), m_callStart(callStart)
{
}

Deadline Deadline::perWait(int timeoutSeconds) { return Deadline(timeoutSeconds, false, 0); }

Deadline Deadline::perCall(int timeoutSeconds) { return Deadline(timeoutSeconds, true, clockNow()); }

// A per-wait deadline reads the clock at each call, so a wait must ask once and keep the value;
// asking in a loop would keep moving the end.
std::int64_t Deadline::startOfWait() const { return m_perCall ? m_callStart : clockNow(); }

bool WaitForBytes(platform::SerialPort &port, int n, const Deadline &deadline)
{
    forms::ClockService &clock = *forms::services().clock;
    const std::int64_t start = deadline.startOfWait();
    // Widened before multiplying, so a large number of seconds cannot overflow an int.
    const std::int64_t limit = std::int64_t{deadline.timeoutSeconds()} * 1000;
    // The first clock reading at which more than the time-out has passed.
    const std::int64_t expiry = start + limit + 1;
    for (;;) {
        // With a start of 5000 and a time-out of 2 s, a reading of 7000 still waits and 7001, the
        // expiry, times out.
        if (clock.msecs() - start > limit) {
            qCDebug(lcLink, "time-out waiting for %d bytes (%d received)", n, port.InBufferCount());
            return false;
        }
        if (port.InBufferCount() >= n)
            return true;
        // An early return does no harm, because the loop tests time and count again.
        port.waitForBytes(n, expiry);
    }
}

int SettleLine(platform::SerialPort &port, int quietMs, int limitMs)
{
    forms::ClockService &clock = *forms::services().clock;
    const std::int64_t start = clock.msecs();
    // A quiet the last settling found still counts while nothing has come or been sent since: two
    // readings back to back wait for it once.
    const std::int64_t known = port.lineQuietSince();
    // A known quiet since 100 with the clock at 108 and quietMs 7 returns on the first pass, as 8
    // is enough.
    std::int64_t quietSince = known >= 0 ? known : start;
    int discarded = 0;
    for (;;) {
        if (port.InBufferCount() > 0) {
            discarded += static_cast<int>(platform::bytesOf(readAnswer(port, "late bytes")).size());
            quietSince = clock.msecs();
        }
        const std::int64_t now = clock.msecs();
        if (now - quietSince >= quietMs) {
            // Marks when the quiet began, not the present time, so the next settling can count all
            // of it. Giving up at the limit marks nothing.
            port.markLineQuiet(quietSince);
            return discarded;
        }
        if (now - start >= limitMs)
            return discarded;
        // Wakes at whichever comes first, the end of the needed quiet or the limit.
        port.waitForBytes(1, std::min(quietSince + quietMs, start + limitMs));
    }
}

void StepWatch::settle()
{
    const int came = SettleLine(m_port, SettleQuietMs, SettleLimitMs);
    // At the first settling m_started is still false, so leftovers from earlier traffic do not
    // count against this reading.
    if (m_started && came > m_lateAllowed)
        outOfStep("bytes past the answer", came);
    m_started = true;
    m_lateAllowed = 0;
}

void StepWatch::took(int taken, int awaited, int late)
{
    if (taken < awaited || taken > awaited + late)
        outOfStep("a wait took other than it awaited", taken);
    // With 32 awaited and 1 late, taking 32 leaves 1 byte for the next settling to accept; taking
    // 33 leaves none.
    m_lateAllowed = std::max(0, awaited + late - taken);
}

void StepWatch::outOfStep(const char *why, int bytes)
{
    qCDebug(lcLink, "out of step: %s (%d bytes)", why, bytes);
    // Nothing sets this back to true, so one slip spoils the whole reading; a new reading needs a
    // new watch.
    m_inStep = false;
}

ReadCheck readInStep(platform::SerialPort &port, const std::function<bool(StepWatch &)> &read)
{
    StepWatch watch(port);
    if (!read(watch))
        return ReadCheck::TimedOut;
    // Without this last settling, bytes trailing the final exchange would go unseen, as no further
    // exchange follows to find them.
    watch.settle();
    return watch.inStep() ? ReadCheck::Same : ReadCheck::OutOfStep;
}

ExchangeFrames exchangeFrames(std::uint8_t command, const Bytes &body)
{
    // A body above 255 bytes raises the error of commandHeader here, before anything is sent.
    return {command, commandHeader(command, static_cast<int>(body.size())), dataFrame(body)};
}

ExchangeResult LinkExchange(platform::SerialPort &port, const ExchangeFrames &frames, int replyLength,
                            const Deadline &deadline, StepWatch *watch, int late)
{
    ExchangeResult result;
    // Set in advance so that each early return reports a time-out; it is cleared only once the
    // reply has been read.
    result.timedOut = true;
    // What a wait took, for the watch.
    const auto took = [watch](const platform::SerialInput &input, int awaited, int lateBytes = 0) {
        if (watch)
            watch->took(static_cast<int>(platform::bytesOf(input).size()), awaited, lateBytes);
    };
    if (watch)
        watch->settle();
    else
        readAnswer(port, "leftover");
    sendFrame(port, "header", frames.header);
    if (!WaitForBytes(port, HeaderAnswerLength, deadline))
        return result;
    // Only the number of bytes is checked, and only under a watch; the answer's value is not
    // looked at.
    took(readAnswer(port, "header answer"), HeaderAnswerLength);
    sendFrame(port, "data frame", frames.data);
    if (!WaitForBytes(port, DataAnswerLength, deadline))
        return result;
    // Stays in the result even if the reply wait then times out, so timedOut must be tested first.
    result.dataAnswer = readAnswer(port, "data answer");
    took(result.dataAnswer, DataAnswerLength);
    sendFrame(port, "acknowledgement", Bytes{ACK});
    if (!WaitForBytes(port, replyLength, deadline))
        return result;
    result.reply = readAnswer(port, "reply");
    took(result.reply, replyLength, late);
    result.timedOut = false;
    return result;
}

ExchangeResult LinkExchange(platform::SerialPort &port, std::uint8_t command, const Bytes &body, int replyLength,
                            const Deadline &deadline)
{
    // Runs without a watch: leftovers are dropped at once, with no wait for quiet and no counting.
    return LinkExchange(port, exchangeFrames(command, body), replyLength, deadline);
}

} // namespace orvane::link
