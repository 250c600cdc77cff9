-- params: @RequestNum varchar(20), @VerifierID varchar(20)
-- Records that the employee verified the request's saved result.
INSERT INTO tbLabVerification (RequestNum, VerifierID, VerifiedDate)
VALUES (@RequestNum, @VerifierID, getdate());
