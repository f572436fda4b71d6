/*
 * A fake driver whose inputs, serialFields and reply, are set before use. Listing and opening read
 * serialFields; openEx sets the open flag and close clears it. Each write while open puts a full
 * copy of reply into the pending buffer. Read takes bytes from its front, getQueueStatus reports
 * what is left and purge empties it. The setting calls change nothing and succeed only while a
 * device is open.
 */
#pragma once
// A driver for fuzzing: lists the devices it is given (serial-number fields as
// raw 16 bytes, NUL or not) and answers every command written to an open one
// with the same reply, all of it at once.
#include "drivers/FtdiDriver.h"

#include <QByteArray>
#include <QList>
#include <cstring>

class ReplyDriver : public FtdiDriver {
public:
    QList<QByteArray> serialFields; // 16 bytes each
    QByteArray reply;

    QByteArray name() const override { return "fuzz"; }
    FtStatus createDeviceInfoList(quint32& numDevs) override {
        numDevs = quint32(serialFields.size());
        return ftStatus::ok;
    }
    FtStatus getDeviceInfoList(ftdiDeviceNode* list, quint32& numDevs) override {
        // Fills no more entries than the caller's array holds and reports how many it filled; e.g.
        // numDevs 2 with three fields fills two.
        const quint32 n = qMin(numDevs, quint32(serialFields.size()));
        for (quint32 i = 0; i < n; ++i) {
            std::memset(&list[i], 0, sizeof list[i]);
            // Copies the field byte for byte with no terminator added, so a field without a NUL
            // stays unterminated in the node.
            std::memcpy(list[i].serialNumber, serialFields[int(i)].constData(),
                        sizeof list[i].serialNumber);
        }
        numDevs = n;
        return ftStatus::ok;
    }
    FtStatus openEx(const char* arg, quint32, FtHandle& handle) override {
        for (const QByteArray& field : serialFields)
            if (std::strncmp(field.constData(), arg, 16) == 0) {
                handle = 1;
                open_ = true;
                return ftStatus::ok;
            }
        return ftStatus::deviceNotFound;
    }
    FtStatus close(FtHandle) override {
        open_ = false;
        return ftStatus::ok;
    }
    FtStatus resetDevice(FtHandle) override { return status(); }
    FtStatus setBaudRate(FtHandle, quint32) override { return status(); }
    FtStatus setDataCharacteristics(FtHandle, quint8, quint8, quint8) override { return status(); }
    FtStatus setFlowControl(FtHandle, quint16, quint8, quint8) override { return status(); }
    FtStatus setTimeouts(FtHandle, quint32, quint32) override { return status(); }
    FtStatus setLatencyTimer(FtHandle, quint8) override { return status(); }
    FtStatus setUSBParameters(FtHandle, quint32, quint32) override { return status(); }
    FtStatus write(FtHandle, const void*, quint32 toWrite, quint32& written) override {
        if (!open_)
            return ftStatus::invalidHandle;
        // Unread bytes of the previous reply are dropped and the whole reply is queued again,
        // whatever was written.
        pending_ = reply;
        written = toWrite;
        return ftStatus::ok;
    }
    FtStatus read(FtHandle, void* buffer, quint32 toRead, quint32& got) override {
        if (!open_)
            return ftStatus::invalidHandle;
        // Capped by what is left; e.g. a 20-byte reply read 8 at a time gives 8, 8, 4, then 0.
        got = qMin(toRead, quint32(pending_.size()));
        std::memcpy(buffer, pending_.constData(), got);
        pending_.remove(0, got);
        return ftStatus::ok;
    }
    FtStatus getQueueStatus(FtHandle, quint32& rxBytes) override {
        if (!open_)
            return ftStatus::invalidHandle;
        rxBytes = quint32(pending_.size());
        return ftStatus::ok;
    }
    FtStatus purge(FtHandle, quint32) override {
        pending_.clear();
        return status();
    }

private:
    FtStatus status() const { return open_ ? ftStatus::ok : ftStatus::invalidHandle; }
    bool open_ = false;
    QByteArray pending_;
};
