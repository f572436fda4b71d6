#pragma once
// Report templates in the program's own XML format. A template:
//
//   <report dateFormat="dd.mm.yyyy" timeFormat="hh:nn">
//     <page width="210" height="297" left="10" top="10" right="10" bottom="10"/>
//     <style name="Detale" font="Tahoma" size="12" bold="false" frame="all"/>
//     <band kind="ReportTitle|MasterData|Header|DetailData|PageFooter" name="..."
//           height="16" dataset="frxDBObiekty" printIfDetailEmpty="false">
//       <text name="Memo1" left="71" top="3" width="112" height="9" style="Tytuł"
//             font="Tahoma" size="20" bold="true" italic="false" color="#000000"
//             align="left|center|right" valign="top|center|bottom" wordWrap="false"
//             growToFit="false" frame="all|none|left,top,right,bottom" frameWidth="0.26"
//             frameColor="#000000" background="#RRGGBB" format="#.0"
//             formatKind="number|datetime" onBeforePrint="Memo7OnBeforePrint">text [refs]</text>
//       <picture name="Logo" left="2" top="1" width="63" height="15" src="file.png"
//                smooth="false" keepAspect="true"/>
//       <gradient name="G" left="0" top="0" width="190" height="20"
//                 startColor="#EBEBEB" endColor="#D7D7D7" direction="vertical"/>
//       <frame name="F" left="0" top="0" width="190" height="20" frame="all"/>
//     </band>
//   </report>
//
// Picture sources are files relative to the template's folder. Units are
// millimetres, font sizes points, colours #RRGGBB.
#include "ReportDesign.h"

#include <QByteArray>
#include <QString>

namespace report {

// Loads the template file `path`. Throws ReportError naming the file and the
// reason: missing or unreadable file, broken XML, an unknown element, band
// kind or attribute value, a second band of one kind, a style that is not
// defined, a malformed [reference], a picture that cannot be read.
ReportDesign loadTemplate(const QString& path);

// The same from text already read; `fileName` is used in messages and
// `folder` to find picture files.
ReportDesign parseTemplate(const QByteArray& xml, const QString& fileName, const QString& folder);

} // namespace report
