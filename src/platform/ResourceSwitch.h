// The current resource module: whose dialog templates, menus and pictures are looked up.
// CResourceSwitch makes this module current for its lifetime and restores the previous one.
#pragma once

const void* CurrentResourceModule();
const void* ThisResourceModule();

class CResourceSwitch {
public:
    CResourceSwitch();
    ~CResourceSwitch();
    CResourceSwitch(const CResourceSwitch&) = delete;
    CResourceSwitch& operator=(const CResourceSwitch&) = delete;

private:
    const void* m_saved;
};
