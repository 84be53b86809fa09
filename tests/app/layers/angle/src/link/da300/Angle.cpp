#include <QtCore/QString>
#include <sys/stat.h>
#include <vector>

#include <forms/Form.h>
#include <shell/frmMain.h>
