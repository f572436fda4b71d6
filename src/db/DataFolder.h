#pragma once
// Where the measurement database lives.
//
// A copy of the program in a folder of its own (unpacked, or built here)
// keeps ZQMBASE.fb beside the executable. An installed program's folder is
// not the user's to write (/usr/lib/zqmm, C:\Program Files\...), and data
// kept there would be lost with the next update or shared by every user: then
// the database lives in the user's data folder (QStandardPaths'
// AppDataLocation, e.g. ~/.local/share/ZQMM), copied there from the empty
// database delivered beside the program on the first start, and never
// overwritten afterwards.
#include <QString>

// True when the program may keep its database in `folder`: the folder exists
// and a file can be created in it. On Unix a folder under /usr never counts,
// even for root: /usr holds installed files only, and the package manager
// neither knows nor keeps what a program writes there.
bool programFolderHoldsData(const QString& folder);

// The folder (with a trailing separator) whose ZQMBASE.fb the program opens:
// `programPath` when `programFolderWritable`, else `userDataFolder`, which
// is created if need be and receives a copy of programPath's ZQMBASE.fb when
// it has none yet. The copy is made under a temporary name and renamed when
// complete, so an interrupted first start leaves no half database behind.
// Throws DbError naming the folders and the reason when the folder cannot be
// made or the copy fails.
QString databaseFolder(const QString& programPath, bool programFolderWritable,
                       const QString& userDataFolder);
