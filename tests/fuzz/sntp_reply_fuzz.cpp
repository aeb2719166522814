// Any datagram read as a time server's reply: no crash, a trusted reply always answers our
// request, and its timestamps convert.
#include "data/SntpMessage.h"

#include <cstdint>
#include <cstdlib>
#include <span>

using zolt::NtpTimestamp;
using zolt::SntpMessage;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const NtpTimestamp sent{0xE029'010Du, 0x8000'0000u};
    SntpMessage::Reply reply;
    auto fault = SntpMessage::Read(std::span(data, size), sent, reply);
    if (fault == SntpMessage::Fault::None) {
        if (reply.originate != sent || reply.mode != SntpMessage::kModeServer) std::abort();
        auto t2 = SntpMessage::FromNtp(reply.receive);
        auto t3 = SntpMessage::FromNtp(reply.transmit);
        (void)SntpMessage::Offset(SntpMessage::FromNtp(sent), t2, t3, SntpMessage::FromNtp(sent));
    }
    return 0;
}
