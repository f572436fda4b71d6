#pragma once
// The serial-port driver with the system's answer to opening a port replaced,
// for meters that are attached but cannot be opened.
#include "drivers/SerialDriver.h"

class RefusingSerialDriver : public SerialDriver {
public:
    explicit RefusingSerialDriver(OpenOutcome outcome) : outcome_(outcome) {}

protected:
    OpenOutcome openPort(QSerialPort&) override { return outcome_; }

private:
    OpenOutcome outcome_;
};
