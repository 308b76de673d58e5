/// Gives a manager its static accessor. The instance is an ordinary member of a services object, which fixes the
/// order of creation and lets a test boot one fresh game after another.
#pragma once

#include <QtGlobal>

template <class T>
class Service {
public:
    static T& Instance()
    {
        if (!instance)
            qFatal("Used outside its lifetime: %s", Q_FUNC_INFO);
        return *static_cast<T*>(instance);
    }
    static bool Exists() { return instance != nullptr; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service()
    {
        if (instance)
            qFatal("Created twice: %s", Q_FUNC_INFO);
        instance = this;
    }
    ~Service() { instance = nullptr; }

private:
    static inline Service* instance = nullptr;
};
