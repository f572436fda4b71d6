#include "CodePage.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <iconv.h>
#include <langinfo.h>
#endif

namespace report {

#ifdef Q_OS_WIN

CodePage CodePage::system() {
    return CodePage(QByteArray::number(uint(GetACP())));
}

CodePage CodePage::named(const QByteArray& name) {
    QByteArray digits = name.toUpper();
    if (digits.startsWith("CP"))
        digits = digits.mid(2);
    if (digits == "ASCII")
        digits = "20127";
    return CodePage(digits);
}

std::optional<QByteArray> CodePage::encode(const QString& text) const {
    if (text.isEmpty())
        return QByteArray();
    const UINT cp = name_.toUInt();
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    BOOL usedDefault = FALSE;
    const int n = WideCharToMultiByte(cp, WC_NO_BEST_FIT_CHARS, wide, int(text.size()), nullptr, 0,
                                      nullptr, &usedDefault);
    if (n <= 0 || usedDefault)
        return std::nullopt;
    QByteArray out(n, Qt::Uninitialized);
    WideCharToMultiByte(cp, WC_NO_BEST_FIT_CHARS, wide, int(text.size()), out.data(), n, nullptr,
                        &usedDefault);
    if (usedDefault)
        return std::nullopt;
    return out;
}

#else

namespace {

bool isAscii(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() > 0x7F)
            return false;
    }
    return true;
}

} // namespace

CodePage CodePage::system() {
    // A multi-byte locale is not an 8-bit code page: only ASCII text is the
    // same in it as in any 8-bit one.
    if (MB_CUR_MAX > 1)
        return CodePage("ASCII");
    const char* codeset = nl_langinfo(CODESET);
    return CodePage(codeset && *codeset ? QByteArray(codeset) : QByteArray("ASCII"));
}

CodePage CodePage::named(const QByteArray& name) {
    return CodePage(name);
}

std::optional<QByteArray> CodePage::encode(const QString& text) const {
    if (isAscii(text)) // the same bytes in every 8-bit code page we meet
        return text.toLatin1();
    iconv_t cd = iconv_open(name_.constData(), "UTF-8");
    if (cd == iconv_t(-1))
        return std::nullopt;
    QByteArray in = text.toUtf8();
    QByteArray out(in.size() * 4 + 16, Qt::Uninitialized);
    char* inPtr = in.data();
    size_t inLeft = size_t(in.size());
    char* outPtr = out.data();
    size_t outLeft = size_t(out.size());
    // Without //TRANSLIT or //IGNORE a character the target lacks stops the
    // conversion (EILSEQ) instead of being replaced.
    const size_t irreversible = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (irreversible == size_t(-1) || irreversible != 0 || inLeft != 0)
        return std::nullopt;
    out.truncate(out.size() - qsizetype(outLeft));
    return out;
}

#endif

} // namespace report
