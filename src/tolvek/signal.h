#pragma once

/// A node in a signal's list. The signal and the node's connection may each delete it; the other learns of it.
class SignalHandler {
public:
    SignalHandler(const SignalHandler&) = delete;
    SignalHandler& operator=(const SignalHandler&) = delete;
    virtual ~SignalHandler();

protected:
    /// Links the node in as the first of the list.
    explicit SignalHandler(SignalHandler** head);

private:
    friend class SignalConnection;
    template <class... Args>
    friend class Signal;

    SignalHandler** backlink = nullptr; ///< The connection's pointer to this node, if it has a connection.
    SignalHandler** prev;               ///< The list's pointer to this node.
    SignalHandler* next;
};

/// Keeps a handler for a listener that may die before the signal: `connection = signal.add(this, &View::redraw)`.
/// Destroying the connection, or assigning it another handler or null, removes the handler.
class SignalConnection {
public:
    constexpr SignalConnection() = default;
    SignalConnection(SignalHandler* new_handler);
    SignalConnection(SignalConnection&& other) noexcept;
    ~SignalConnection();

    SignalConnection& operator=(SignalHandler* new_handler);
    SignalConnection& operator=(SignalConnection&& other) noexcept;

    /// False once the signal has been destroyed.
    bool isConnected() const { return handler != nullptr; }

private:
    SignalHandler* release();

    SignalHandler* handler = nullptr;
};

/// A change notification, for the main thread only. It owns its handlers and calls them newest first.
///
/// During a raise a handler may add handlers, which that raise does not call, and may remove itself or those already
/// called. It must not remove the next one or destroy the signal.
template <class... Args>
class Signal {
public:
    constexpr Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    ~Signal()
    {
        while (head) {
            delete head;
        }
    }

    /// Adds a lambda that takes the signal's arguments, or none. Give the result to a SignalConnection, unless
    /// everything that the lambda uses outlives the signal.
    template <class Function>
    SignalHandler* add(Function function)
    {
        if constexpr (requires(Args... args) { function(args...); }) {
            return new FunctionHandler<Function>(&head, function);
        } else {
            return add([function](Args...) mutable { function(); });
        }
    }

    /// The same for a method.
    template <class T, class Method>
    SignalHandler* add(T* obj, Method fn)
    {
        if constexpr (requires(Args... args) { (obj->*fn)(args...); }) {
            return add(ObjHandler<T, Method>{obj, fn});
        } else {
            return add(ObjHandlerNA<T, Method>{obj, fn});
        }
    }

    /// Each handler gets its own copy of the arguments that are not references.
    void raise(Args... args) const
    {
        for (SignalHandler* node = head; node;) {
            SignalHandler* next = node->next;
            static_cast<Handler*>(node)->call(args...);
            node = next;
        }
    }

private:
    class Handler : public SignalHandler {
    public:
        explicit Handler(SignalHandler** head) : SignalHandler(head) {}
        virtual void call(Args... args) = 0;
    };

    template <class Function>
    class FunctionHandler : public Handler {
    public:
        FunctionHandler(SignalHandler** head, const Function& function) : Handler(head), function(function) {}
        void call(Args... args) override { function(args...); }

    private:
        Function function;
    };

    template <class T, class Method>
    struct ObjHandler {
        T* obj;
        Method fn;
        void operator()(Args... args) const { (obj->*fn)(args...); }
    };

    template <class T, class Method>
    struct ObjHandlerNA {
        T* obj;
        Method fn;
        void operator()(Args...) const { (obj->*fn)(); }
    };

    SignalHandler* head = nullptr;
};

using Signal0 = Signal<>;

template <class A>
using Signal1 = Signal<A>;

template <class A, class B>
using Signal2 = Signal<A, B>;
