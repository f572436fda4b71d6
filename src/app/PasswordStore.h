#pragma once
// Where the server password is kept: the desktop's password store (the
// Secret Service on Linux, the Credential Manager on Windows, the Keychain on
// macOS) through QtKeychain, never the settings file. Tests use the
// in-memory store.
#include <QMap>
#include <QString>
#include <optional>

class PasswordStore {
public:
    virtual ~PasswordStore() = default;
    // The password stored under `key`; nullopt when there is none or the store
    // cannot be reached (`error` then says why, when it is not just absent).
    virtual std::optional<QString> read(const QString& key, QString* error = nullptr) = 0;
    // Stores `password` under `key`; false with `error` when the store refused.
    virtual bool write(const QString& key, const QString& password, QString* error = nullptr) = 0;
    virtual void remove(const QString& key) = 0;
};

// The desktop's password store. Each call waits for the store's answer (it
// runs window messages meanwhile, as the store may ask the user to unlock
// it).
class KeychainPasswordStore : public PasswordStore {
public:
    std::optional<QString> read(const QString& key, QString* error = nullptr) override;
    bool write(const QString& key, const QString& password, QString* error = nullptr) override;
    void remove(const QString& key) override;
};

class MemoryPasswordStore : public PasswordStore {
public:
    std::optional<QString> read(const QString& key, QString* = nullptr) override {
        if (!passwords.contains(key))
            return std::nullopt;
        return passwords.value(key);
    }
    bool write(const QString& key, const QString& password, QString* = nullptr) override {
        passwords.insert(key, password);
        return true;
    }
    void remove(const QString& key) override { passwords.remove(key); }
    QMap<QString, QString> passwords;
};
