#pragma once

#include <memory>

// Records are handed around as shared pointers; the context holds each one too.
class Fake;
class Comment;
class Author;

using FakePtr = std::shared_ptr<Fake>;
using CommentPtr = std::shared_ptr<Comment>;
using AuthorPtr = std::shared_ptr<Author>;
