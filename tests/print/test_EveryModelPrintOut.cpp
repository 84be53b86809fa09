// The print-out of a new document of every model the dialog offers, in both languages.

#include <gtest/gtest.h>

#include <string>

#include "PrintFixture.h"
#include "print/KYV32Print.h"
#include "support/OutputDigests.h"

namespace orvane::printtest {
namespace {

// Every model and language against the digests recorded (ORVANE_WRITE_FIXTURES set records
// them anew); the edited documents of the other tests show the marks line by line.
TEST_F(PrintTest, EveryModelPrintsAsRecorded)
{
    testsupport::OutputDigests digests;
    for (const OfferedModel &m : everyModel()) {
        for (bool german : {false, true}) {
            document::SetupDocument &doc = newDocument(m.model, m.voltageClass, german);
            setGerman(german);
            printer().jobs.clear();
            print::PrintSetup(doc, 1);
            digests.add(m.model + (german ? " de" : " en"), onlyJob());
            setGerman(false);
            doc.Unload();
        }
    }
    digests.check(std::string(PRINT_FIXTURES) + "/every_model.digests");
}

} // namespace
} // namespace orvane::printtest
