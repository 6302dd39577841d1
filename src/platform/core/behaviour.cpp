/*
 * Forwards a behaviour's timing calls to its process, which holds the clock, the delayed calls and
 * the sequencer. Each request passes the behaviour along as owner, so cancelling and stopping
 * affect its own entries only. Invoke checks the method name and argument before it schedules
 * anything.
 */
#include "platform/core/behaviour.h"

#include <stdexcept>

#include "platform/core/process.h"

namespace fd {

bool Behaviour::isActiveAndEnabled() const {
    return enableNotified_;
}

Time& Behaviour::time() const {
    return process().time();
}

void Behaviour::Invoke(std::string_view method, double seconds) {
    Invoke(method, seconds, MethodArg{});
}

void Behaviour::Invoke(std::string_view method, double seconds, MethodArg arg) {
    const MethodInfo* m = Type().FindMethod(method);
    if (m == nullptr) {
        throw std::logic_error("Invoke: " + Type().name + " has no registered method \"" +
                               std::string(method) + "\"");
    }
    // Methods with callWith set are refused because a scheduled call stores a single MethodArg.
    if (m->callWith) {
        throw std::logic_error("Invoke: " + m->qualifiedName + " takes " + m->ArgumentsText() +
                               "; a delayed call carries one argument at most");
    }
    MethodArg converted;
    // Converted now, so a wrong argument throws at the caller and not when the call falls due.
    if (!ConvertArg(arg, m->arg, converted)) {
        throw std::logic_error("Invoke: " + m->qualifiedName + " takes " +
                               std::string(ArgKindName(m->arg)));
    }
    Process& p = process();
    // The due time is absolute: 2.5 seconds asked for at time 10 falls due at 12.5.
    p.delayedCalls().Schedule(*this, *m, std::move(converted), p.time().time() + seconds);
}

void Behaviour::CancelInvoke() {
    process().delayedCalls().Cancel(*this);
}

void Behaviour::CancelInvoke(std::string_view method) {
    process().delayedCalls().Cancel(*this, method);
}

bool Behaviour::IsInvoking(std::string_view method) const {
    return process().delayedCalls().IsPending(*this, method);
}

void Behaviour::StartSequence(Sequence sequence) {
    Process& p = process();
    p.sequencer().Start(*this, std::move(sequence), p);
}

void Behaviour::StopAllSequences() {
    // With no sequences counted, the process is not needed at all.
    if (sequenceCount_ > 0) {
        process().sequencer().StopOwnedBy(*this);
    }
}

}  // namespace fd
