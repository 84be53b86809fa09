/*
 * Builds the splash box: the constructor sizes a window without control box or caption and places
 * the logo and the labels, with their English and German texts, inside one frame. Loading the form
 * then fills in the version.
 */
#include "shell/frmSplash.h"

#include "shell/KYV32Main.h"

namespace orvane::shell {

frmSplash::frmSplash() : Form("frmSplash")
{
    setCaption("");
    setBorderStyle(3);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setWidth(5895);
    setHeight(4020);
    setScaleSize(5805, 3930);

    fraMainFrame.setCaption("");
    // Leaves 60 units free at the left, right and bottom of the 5805 by 3930 scale area.
    fraMainFrame.Move(60, 0, 5685, 3870);

    picLogo.setContainer(&fraMainFrame);
    picLogo.setPicture("Logo");
    picLogo.setBorderStyle(false);
    picLogo.Move(360, 360, 1440, 1440);

    lblVersion.setContainer(&fraMainFrame);
    lblVersion.setCaption("Version x.x.x");
    lblVersion.setAlignment(1);
    lblVersion.Move(2160, 1200, 3285, 285);

    lblWarning.setContainer(&fraMainFrame);
    lblWarning.setWordWrap(true);
    lblWarning.setCaption("Warning: No part of this software may be reproduced or copied without the express "
                          "written permission of the owner of Orvane.");
    lblWarning.Move(240, 2160, 5205, 615);

    lblCopyright.setContainer(&fraMainFrame);
    lblCopyright.setWordWrap(true);
    lblCopyright.setCaption("Copyright \u00A9 2026 the owner of Orvane. All rights reserved.");
    lblCopyright.Move(240, 2880, 5205, 375);

    // Covers the same area as the two English labels: it starts at 2160 like lblWarning and ends
    // at 3255 like lblCopyright (2880 + 375), so a change to one set's layout needs the same
    // change in the other.
    lblWarningG.setContainer(&fraMainFrame);
    lblWarningG.setWordWrap(true);
    lblWarningG.setCaption("Warnung: Diese Software darf ohne die ausdrückliche schriftliche Genehmigung des "
                           "Inhabers von Orvane weder ganz noch teilweise vervielfältigt oder kopiert werden.\n"
                           "Copyright \u00A9 2026 der Inhaber von Orvane. Alle Rechte vorbehalten.");
    lblWarningG.Move(240, 2160, 5205, 1095);
}

// Replaces the "x.x.x" placeholder set in the constructor.
void frmSplash::Form_Load() { lblVersion.setCaption("Version " + VersionText()); }

} // namespace orvane::shell
