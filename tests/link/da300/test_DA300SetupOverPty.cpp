// Storing and loading a titan set-up through the composed program, with its Qt serial line
// against a simulated R300I on a pseudo-terminal.

#include <gtest/gtest.h>

#include "document/da300/DA300Catalogue.h"
#include "link/da300/DA300Setup.h"
#include "link/da300/EepromImageFixture.h"
#include "support/PtyPortFixture.h"

namespace orvane::linktest {
namespace {

// Every data byte of an image.
std::vector<int> bytesOf(DA300EepromImage image)
{
    // The end 0x2DD is 733 = 252 + 252 + 229, the sizes of the first three EEPROM blocks.
    return bytesAt(std::move(image), 0, 0x2DD);
}

class DA300SetupOverPty : public EepromImageTest {
protected:
    DA300SetupOverPty()
    {
        // Eight seconds is the budget of the link's waits; it is set before any transfer starts.
        shell::CommTimeoutSeconds = 8;
        setSecondSet(true);
        drive = testsupport::PtyLineScope::startDrive(testsupport::DriveModel::R300I);
        mainForm().MSComm1.CommPort = 1;
    }
    // The body runs before the members are destroyed, so the port is closed while the simulator
    // still exists, also after a failed ASSERT has left the test early.
    ~DA300SetupOverPty() override { mainForm().MSComm1.setPortOpen(false); }

    testsupport::PtyLineScope line{env.formServices()};
    // Declared after the line, so it is destroyed before it.
    std::unique_ptr<testsupport::DriveSimulator> drive;
};

TEST_F(DA300SetupOverPty, ADownloadedSetUpUploadsIntoAChangedCopy)
{
    frmDocTitan &doc = create(">kTORVA< ZN titan 22");
    const char *codes[] = {"A004", "A020", "A092", "B083", "C041"};
    for (const char *code : codes) {
        forms::ScrollBar &s = document::da300::catalogue().find(code)->slider(doc);
        // A third of the way up the range: a slider from 0 to 100 goes to 33.
        s.setValue(std::int16_t(s.Min() + (s.Max() - s.Min()) / 3));
    }
    // The string is both request and result: it goes in as "Download" and comes back as "OK".
    std::string target = "Download";
    link::da300::StoreDA300Setup(target);
    ASSERT_EQ(target, "OK");
    EXPECT_FALSE(mainForm().MSComm1.PortOpen());
    EXPECT_EQ(mainForm().MSComm1.InputMode(), platform::InputModes::Text);

    frmDocTitan &copy = create(">kTORVA< ZN titan 22");
    for (const char *code : codes) {
        forms::ScrollBar &s = document::da300::catalogue().find(code)->slider(copy);
        // The top of the range differs from the third set in the first form, so an upload that
        // changed nothing would be noticed.
        s.setValue(s.Max());
    }
    ASSERT_NE(bytesOf(encode(copy)), bytesOf(encode(doc)));
    std::string source = "Upload";
    // The call names no form; the checks below expect the data in the one created last.
    link::da300::LoadDA300Setup(source);
    EXPECT_EQ(source, "OK");
    EXPECT_EQ(bytesOf(encode(copy)), bytesOf(encode(doc)));
    for (const char *code : codes)
        EXPECT_EQ(document::da300::catalogue().find(code)->slider(copy).Value(),
                  document::da300::catalogue().find(code)->slider(doc).Value())
            << code;
    EXPECT_FALSE(mainForm().MSComm1.PortOpen());
    EXPECT_EQ(mainForm().MSComm1.InputMode(), platform::InputModes::Text);
    EXPECT_TRUE(env.messageBox.calls.empty());
    // Only frames sent by the host are checked here, not the drive's answers.
    for (const testsupport::FrameRecord &r : drive->frameLog())
        if (r.fromHost) {
            EXPECT_TRUE(r.ok()) << testsupport::describe(r);
        }
}

} // namespace
} // namespace orvane::linktest
