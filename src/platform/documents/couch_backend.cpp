/*
 * Keeps documents in a CouchDB database through one curl handle that is reused for each request.
 * Read, ReadPrefixed and Update all go through Send, which takes its time limit from SetLimits, so
 * that must be called first. Update reads a revision, applies the change and writes it back under
 * that revision, repeating on a conflict until it succeeds or the deadline makes Send or BackOff
 * throw.
 */
#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/device/device.h"
#include "platform/documents/document_backend.h"

namespace pellor {
namespace {

constexpr size_t kMaxAnswerBytes = 1 << 20;

enum HttpStatus : long { Ok = 200, Created = 201, Accepted = 202, NotFound = 404, Conflict = 409, Exists = 412 };

/// CouchDB's HTTP API. A document's id is its whole path, and its fields lie under "fields". A write names the revision
/// it read, and starts over when somebody else has written since.
class CouchBackend final : public DocumentBackend {
 public:
  explicit CouchBackend(const StoreAddress& address) : url(address.url) {
    while (url.ends_with('/')) url.pop_back();
    if (!curl || !headers) throw std::runtime_error("Cannot set up HTTP.");
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for timeouts, which do not suit a worker thread.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_HTTPHEADER, headers.get());
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_NOPROGRESS, 0L);
    Set(CURLOPT_XFERINFOFUNCTION, &ShouldAbort);
    Set(CURLOPT_XFERINFODATA, this);
    if (!address.user.empty()) {
      Set(CURLOPT_USERNAME, address.user.c_str());
      Set(CURLOPT_PASSWORD, address.password.c_str());
    }
  }

  Document Read(const DocumentPath& path) override { return Fetch(path).document; }

  Json ReadPrefixed(const std::string& prefix) override {
    // The keys are JSON strings, and U+FFF0 sorts after ordinary characters, so the range covers
    // ids that start with the prefix.
    const Answer answer = Send("GET", fmt::format("/_all_docs?include_docs=true&startkey={}&endkey={}",
                                                  EscapeUrl(ToText(prefix)), EscapeUrl(ToText(prefix + "\ufff0"))));
    Json documents = Json::object();
    if (answer.Absent()) return documents;
    if (answer.status != Ok) throw answer.Unexpected();
    for (const Json& row : answer.body.at("rows")) {
      // For prefix "PersonRank/00000107/", the id "PersonRank/00000107/Gold" is filed under
      // "Gold".
      documents[row.at("id").get<std::string>().substr(prefix.size())] = FieldsOf(row.at("doc"));
    }
    return documents;
  }

  Json Update(const DocumentPath& path, const Change& change) override {
    for (int attempt = 0;; BackOff(attempt++)) {
      const Revision current = Fetch(path);
      // `change` runs again on each attempt with freshly read fields, so it must bear being
      // repeated.
      Json stored{{"fields", change(current.document)}};
      // A new document is sent without a revision, so the store reports a conflict if somebody
      // else creates it first.
      if (current.document) stored["_rev"] = current.id;

      const Answer answer = Send("PUT", ResourceOf(path), ToText(stored));
      if (answer.Stored()) return stored["fields"];
      // Here "not found" means the database itself, since a PUT creates the document; the write is
      // then tried again.
      if (answer.Absent()) {
        CreateDatabase();
      } else if (answer.status != Conflict) {
        throw answer.Unexpected();
      }
    }
  }

 private:
  struct Answer {
    bool Says(const char* name, const Json& value) const { return body.contains(name) && body[name] == value; }
    bool Absent() const { return status == NotFound && Says("error", "not_found"); }
    bool Stored() const { return (status == Created || status == Accepted) && Says("ok", true); }
    std::runtime_error Unexpected() const {
      return std::runtime_error(fmt::format("The store gave an unexpected answer with status {}.", status));
    }

    long status = 0;
    Json body;
  };

  struct Revision {
    std::string id;
    Document document;
  };

  // The slashes are escaped so that the path stays one id: "A/b" becomes "/A%2fb".
  static std::string ResourceOf(const DocumentPath& path) { return '/' + EscapeUrl(path.ToString()); }

  static size_t Receive(const char* bytes, size_t, size_t count, std::string* text) {
    // Returning less than was offered makes curl fail the transfer, which caps an answer at 1 MiB.
    if (text->size() + count > kMaxAnswerBytes) return 0;
    text->append(bytes, count);
    return count;
  }

  static int ShouldAbort(CouchBackend* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return self->Stopping();
  }

  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(curl.get(), option, value);
  }

  Revision Fetch(const DocumentPath& path) {
    const Answer answer = Send("GET", ResourceOf(path));
    if (answer.Absent()) return {};
    if (answer.status != Ok) throw answer.Unexpected();
    return {answer.body.value("_rev", ""), FieldsOf(answer.body)};
  }

  void CreateDatabase() {
    const Answer answer = Send("PUT", "", "{}");
    // Somebody else may have created the database meanwhile, which serves just as well.
    if (!answer.Stored() && answer.status != Exists) throw answer.Unexpected();
  }

  /// Errors never quote the address, which may hold credentials.
  Answer Send(const char* method, const std::string& resource, const std::string& body = {}) {
    std::string text;
    Set(CURLOPT_URL, (url + resource).c_str());
    // TimeLeft gives at least 1 or throws; to curl, 0 would mean no timeout.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(TimeLeft().count()));
    Set(CURLOPT_WRITEDATA, &text);
    Set(CURLOPT_CUSTOMREQUEST, method);
    // Curl does not copy the body, so it must live until the request ends. HTTPGET puts the handle
    // back to sending none after an earlier write.
    body.empty() ? Set(CURLOPT_HTTPGET, 1L) : Set(CURLOPT_POSTFIELDS, body.c_str());
    if (const CURLcode code = curl_easy_perform(curl.get()); code != CURLE_OK) {
      throw std::runtime_error(fmt::format("The request to the store failed: {}.", curl_easy_strerror(code)));
    }

    Answer answer;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &answer.status);
    // Other statuses are judged by number alone, so their bodies need not be JSON.
    if (answer.status <= Accepted || answer.status == NotFound) answer.body = ParseObject(text);
    return answer;
  }

  std::string url;
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{
      curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/json"), "Accept: application/json"),
      curl_slist_free_all};
  // Declared after `headers`, so it is destroyed first, while the list it points to still exists.
  std::unique_ptr<CURL, void (*)(CURL*)> curl{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

std::unique_ptr<DocumentBackend> MakeCouchBackend(const StoreAddress& address) {
  // A static is initialised once, even with several threads, and here before the first handle is
  // made.
  [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  return std::make_unique<CouchBackend>(address);
}

}  // namespace pellor
