#pragma once

#include <maya/MObject.h>

#include <cstddef>
#include <utility>

namespace host {

/// Whatever an MObject can refer to. Lives on the heap for as long as a Ref or an MObject does.
class Object {
public:
    Object() = default;
    /// A copy is a new object, to which nothing refers yet.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    virtual MFn::Type apiType() const = 0;
    virtual bool hasFn(MFn::Type type) const { return type == apiType() || type == MFn::kBase; }

    MObject toMObject() const;
    static Object* of(const MObject& object) { return object.m_object; }

    void retain() const { ++m_references; }
    void release() const;
    /// Whether more than one Ref or MObject holds it.
    bool isShared() const { return m_references > 1; }

private:
    mutable unsigned m_references = 0;
};

/// A counted reference. The count is in the object, so a Ref can be made of any borrowed pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object)
    {
        if (m_object)
            m_object->retain();
    }
    Ref(const Ref& other) : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
    requires requires(U* derived, T* base) { base = derived; }
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref()
    {
        if (m_object)
            m_object->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    bool operator==(const Ref& other) const = default;
    explicit operator bool() const { return m_object != nullptr; }
    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }

private:
    T* m_object = nullptr;
};

template <class T, class... Arguments>
Ref<T> makeRef(Arguments&&... arguments)
{
    return Ref<T>(new T(std::forward<Arguments>(arguments)...));
}

/// What the MObject refers to, or null when that is no T.
template <class T>
T* objectAs(const MObject& object)
{
    return dynamic_cast<T*>(Object::of(object));
}

inline MObject toMObject(const Object* object)
{
    return object ? object->toMObject() : MObject();
}

template <class T>
MObject toMObject(const Ref<T>& object)
{
    return toMObject(object.get());
}

} // namespace host
