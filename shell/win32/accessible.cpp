/*
 * Answers WM_GETOBJECT for a window's client area with a reference-counted COM object placed in
 * front of the system's standard one. AnswerGetObject creates the system object, hands it to the
 * wrapper, turns the wrapper into an LRESULT and then drops its own reference, so the wrapper
 * lives as long as clients hold it. Calls then reach the wrapper: the getters for name, role,
 * state and description consult a private copy of the info, and the remaining IAccessible and
 * IDispatch calls are forwarded unchanged.
 */
#include "shell/win32/accessible.h"

#include "platform/win32/com_thread.h"
#include "platform/win32/win32_text.h"

#include <oleacc.h>

namespace {

// The receiver owns the returned BSTR and frees it with SysFreeString. The length is passed
// explicitly, so no terminator is looked for, and an empty string gives an empty BSTR.
BSTR ToBstr(const std::string& utf8)
{
    const std::wstring wide = win32::Widen(utf8);
    return SysAllocStringLen(wide.data(), UINT(wide.size()));
}

// CHILDID_SELF is 0, so the number 0 means the object itself and positive numbers mean its
// children. The type is checked first because lVal has a meaning only for VT_I4.
bool IsSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The system's accessible object of one window with some answers replaced.
class AccessibleWrapper : public IAccessible
{
public:
    // Takes over the caller's reference to inner without an AddRef; the destructor gives it back.
    // The info is copied because clients can keep the object after the message is answered, so
    // whatever itemName captures has to stay valid that long too.
    AccessibleWrapper(IAccessible* inner, const AccessibleInfo& info)
        : m_inner(inner)
        , m_info(info)
    {
    }
    virtual ~AccessibleWrapper() { m_inner->Release(); }
    // A copy would release m_inner a second time.
    AccessibleWrapper(const AccessibleWrapper&) = delete;
    AccessibleWrapper& operator=(const AccessibleWrapper&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        // These three must lead to the wrapper: an IAccessible taken from the inner object would
        // bypass the replaced answers.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // Other interfaces (IEnumVARIANT, IOleWindow, ...) are the system object's own.
        return m_inner->QueryInterface(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&m_references); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local because m_references is gone once the object has deleted
        // itself.
        const LONG left = InterlockedDecrement(&m_references);
        if (left == 0)
            delete this;
        return ULONG(left);
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return m_inner->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return m_inner->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        return m_inner->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argument) override
    {
        return m_inner->Invoke(id, iid, locale, flags, parameters, result, exception, argument);
    }

    // IAccessible: the answers of the info
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        if (name == nullptr)
            return E_POINTER;
        if (IsSelf(child) && !m_info.name.empty()) {
            *name = ToBstr(m_info.name);
            return S_OK;
        }
        // Child ids count from 1 and itemName from 0, so child 3 asks for itemName(2). Without a
        // callback, or when it returns an empty string, the system names the item.
        if (child.vt == VT_I4 && child.lVal > 0 && m_info.itemName) {
            const std::string itemName = m_info.itemName(int(child.lVal) - 1);
            if (!itemName.empty()) {
                *name = ToBstr(itemName);
                return S_OK;
            }
        }
        return m_inner->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (role == nullptr)
            return E_POINTER;
        if (IsSelf(child) && m_info.role != 0) {
            // An out VARIANT may hold garbage on entry, so it is initialised and not cleared;
            // VariantClear could try to free that garbage.
            VariantInit(role);
            role->vt = VT_I4;
            role->lVal = m_info.role;
            return S_OK;
        }
        return m_inner->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        // The system is asked first because the added bits are merged into its answer: 0x4 from
        // the system and 0x40 added give 0x44. A failure is passed on untouched.
        const HRESULT hr = m_inner->get_accState(child, state);
        if (SUCCEEDED(hr) && state != nullptr && IsSelf(child) && m_info.addedStates != 0) {
            if (state->vt != VT_I4) {
                // Here the system has filled the VARIANT, so its content is freed before the type
                // changes. Starting from 0, the result is then just the added states.
                VariantClear(state);
                state->vt = VT_I4;
                state->lVal = 0;
            }
            state->lVal |= m_info.addedStates;
        }
        return hr;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        if (description == nullptr)
            return E_POINTER;
        if (IsSelf(child) && !m_info.description.empty()) {
            *description = ToBstr(m_info.description);
            return S_OK;
        }
        return m_inner->get_accDescription(child, description);
    }

    // IAccessible: the system's answers
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return m_inner->get_accParent(parent); }
    // The count stays the system's: itemName renames children but neither adds nor removes one.
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return m_inner->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return m_inner->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return m_inner->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return m_inner->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return m_inner->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return m_inner->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return m_inner->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        return m_inner->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return m_inner->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return m_inner->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        return m_inner->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return m_inner->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override
    {
        return m_inner->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return m_inner->accDoDefaultAction(child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return m_inner->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return m_inner->put_accValue(child, value);
    }

private:
    // One owned reference, not null: AnswerGetObject creates no wrapper without a system object.
    IAccessible* m_inner;
    AccessibleInfo m_info;
    // Starts at 1 for the creator, which gives that reference up once the object has been handed
    // over.
    LONG m_references = 1;
};

} // namespace

bool AnswerGetObject(HWND hwnd, WPARAM wParam, LPARAM lParam, const AccessibleInfo& info, LRESULT& result)
{
    // The object id travels in the low 32 bits, sign included.
    if (static_cast<LONG>(lParam) != OBJID_CLIENT)
        return false;
    // Handing the object over marshals it through COM.
    win32::UseComOnThisThread();
    IAccessible* standard = nullptr;
    if (FAILED(
            CreateStdAccessibleObject(hwnd, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard)))
        || standard == nullptr)
        return false;
    // From here on the wrapper owns standard, so no path below releases it separately.
    auto* wrapper = new AccessibleWrapper(standard, info);
    result = LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(wrapper));
    // Gives up the creator's reference. If nobody else holds one by now, this deletes the wrapper
    // and releases the system object with it.
    wrapper->Release();
    // Success is a positive value and an error code is negative. After false, result may hold that
    // error code, so callers use it only after true.
    return result > 0;
}
