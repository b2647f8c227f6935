#pragma once
// When a web page copies its saved files to the browser's storage, and which failures it
// reports.

namespace platform {

/// Keeps at most one copy to the browser's storage under way: a save while one runs asks
/// for one more afterwards (however many saves came meanwhile, the next copy takes them
/// all). A failed copy is reported once; further failures stay quiet until a copy succeeds.
class SyncQueue {
  public:
    /// What to do once a copy has ended.
    struct After {
        bool startAnother = false;  ///< saves came while it ran: copy again now
        bool report = false;        ///< it failed and the failure is news: say so once
    };

    /// A save was made. True when a copy should start now; false when one is under way
    /// (another follows it).
    bool request();
    /// The copy under way ended, `ok` or not.
    After finished(bool ok);
    /// True while a copy is under way.
    bool busy() const { return busy_; }

  private:
    bool busy_ = false;
    bool pending_ = false;
    bool failing_ = false;
};

}  // namespace platform
