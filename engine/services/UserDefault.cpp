#include "engine/services/UserDefault.h"

#include "engine/core/Log.h"
#include "engine/services/FileUtils.h"

namespace engine {

UserDefault* UserDefault::getInstance() {
    static UserDefault instance;
    return &instance;
}

SettingsStore& UserDefault::getStore() {
    // A fallback store counts as open too, so a failed file is not tried again on each call.
    if (!m_store.isOpen()) openStore(FileUtils::getInstance()->getWritablePath());
    return m_store;
}

bool UserDefault::hasKey(const std::string& key) { return getStore().read(key).has_value(); }

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const std::optional<int> value = getStore().read(key);
    return value ? *value != 0 : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    return getStore().read(key).value_or(defaultValue);
}

bool UserDefault::setBoolForKey(const std::string& key, bool value) {
    return setIntegerForKey(key, value ? 1 : 0);
}

bool UserDefault::setIntegerForKey(const std::string& key, int value) {
    // The write comes first, so under the fallback the value can still be read back although the
    // answer is false.
    return getStore().write(key, value) && !m_fallback;
}

UserDefault::Transaction::Transaction() {
    SettingsStore& store = UserDefault::getInstance()->getStore();
    // Without ownership, whether joined or because begin() failed, m_bResult stays true and the
    // destructor leaves the store alone.
    if (!store.inTransaction()) m_bOwner = store.begin();
}

UserDefault::Transaction::~Transaction() {
    if (m_bOwner && !m_bDone) UserDefault::getInstance()->getStore().rollback();
}

bool UserDefault::Transaction::commit() {
    if (m_bDone) return m_bResult;
    // Set even if the commit then fails, because the store has already rolled back.
    m_bDone = true;
    if (m_bOwner) m_bResult = UserDefault::getInstance()->getStore().commit();
    return m_bResult;
}

void UserDefault::useInMemoryStore() {
    UserDefault* self = getInstance();
    self->m_store.openInMemory();
    self->m_fallback = false;
}

bool UserDefault::openStore(const std::string& folder) {
    UserDefault* self = getInstance();
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path += '/';
    path += kFileName;
    FileUtils::getInstance()->createDirectory(folder);
    self->m_fallback = !self->m_store.openFile(path);
    if (self->m_fallback) {
        log("settings store: keeping settings in memory only; they will not survive this run");
        self->m_store.openInMemory();
    }
    return !self->m_fallback;
}

} // namespace engine
